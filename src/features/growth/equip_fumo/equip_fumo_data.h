#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/equip_fu_mo_table.h"
#include "protocol/common_struct.h"
#include "protocol/equip_fumo.h"
#include "protocol/equip_fumo_rows.h"

namespace corvanth {

struct Attribute;

// The enchant and breakthrough state of the worn parts, and every rule the pages show. Spirit
// power and the tower floor come from the server; the floor caps each part's total level.
class EquipFuMoData : public Singleton<EquipFuMoData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[EquipFuMoData] Attempt to create singleton twice!";

  // The breakthrough attributes of a part.
  static constexpr int NUM_ATTR = 5;

  void SetEquipFuMoRetInfo(const SCEquipFuMoRetInfo& info);
  void SetEquipFuMoRetLevelUp(const SCEquipFuMoRetLevelUp& level_up);
  void SetFuMoTuPoInFoRst(const SCFuMoTuPoInFoRst& info);
  void SetFuMoTuPoRst(const SCFuMoTuPoRst& result);

  int64_t GetLingLi() const { return cur_lingli_; }
  int GetFloor() const { return cur_floor_; }
  const std::vector<FuMoRecord>& GetInfoList() const { return info_list_; }
  const FuMoRecord* GetInfo(int part) const;
  const TuPoRecord* GetTupo(int part) const;

  // The worn pieces in enchant order: parts 5, 0, 1, 7, 2, 3, 4, 6, 9, 8.
  std::vector<ItemDataWrapper> GetFuMoDataList() const;
  bool IsOpenPart(int part) const;
  // The first open-limit row of the part, which decides whether it is open.
  const FuMoOpenLimitRow* GetOpenLimit(int part) const;
  // Whether the item has the order, colour and stars that the row asks.
  bool MeetsLimit(const ItemDataWrapper& item, const FuMoOpenLimitRow& limit) const;
  const FuMoLevelUpRow* GetLevelUpcfg(int total_level) const;
  const FuMoLevelUpRow* GetNextLevelUpcfg(int total_level) const;
  int GetMaxLevel() const;
  // Steps left until the next order; absent for an order without a row.
  std::optional<int> GetNeedLevel(int order, int level) const;
  // The total level that the part may reach at the floor the role has reached.
  int GetCanFuMoToMaxLevelByPart(int part) const;
  std::vector<const FuMoSpecialAttrRow*> GetAllAttrList(int part) const;
  // Of those, the ones in force: floor reached, part open, order reached.
  std::vector<const FuMoSpecialAttrRow*> GetRealAttrList(int part) const;
  // The base raise in force, in hundredths of a percent; none before the first level or while
  // the part is closed.
  std::optional<int> GetRealBaseAttr(int part) const;

  // A part that has begun can take its next level now: spirit power enough, floor high enough.
  bool CanLevelUp(int part) const;
  int CheckFuMoRemind() const;
  bool IsHasOneMaxLevel() const;
  bool IsMaxLevelByPart(int part) const;

  static bool CheckIsLockByID(int lock_mask, int position);
  int GetLockNum(int part) const;
  int GetMaxAttrByType(int attr_type) const;
  int64_t GetTuPoConsumeByLockNum(int lock_num) const;
  int GetTuPoConsumeGoldByLockNum(int lock_num) const;
  bool CheckIsMaxAllValue(int part) const;
  // How full the orb of a saved value stands, 0 to 1; a type without a maximum is empty.
  double GetTuPoOrbFill(int part, int position) const;
  // A roll of the part is worth making and paid for: bound gold or gold alone covers its gold.
  bool CanTuPo(int part) const;
  int CheckTuPoRemind() const;
  // Breakthrough values by position, as attributes: attack is magic attack for the professions
  // that fight with magic. Positions beyond the fifth count for nothing.
  static Attribute GetTuPoAttr(const std::vector<int>& values);

 private:
  const ItemDataWrapper* WornAt(int part) const;

  Table<EquipFuMoTable> table_;
  int64_t cur_lingli_ = 0;
  int cur_floor_ = 0;
  std::vector<FuMoRecord> info_list_;
  std::vector<TuPoRecord> tupo_list_;  // By part.
};

}  // namespace corvanth
