#pragma once

#include <optional>
#include <set>
#include <vector>

#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/seal_table.h"
#include "protocol/common_struct.h"
#include "protocol/seal.h"

namespace corvanth {

// The seals that the role wears and holds, and what they add up to. Parts count from 1.
class SealData : public Singleton<SealData> {
 public:
  const SealSheets& Sheets() const { return *table_; }

  // What the server last said of the seal bag, the worn seals and the seal souls. SealCtrl
  // registers them.
  Mirror<SCSealBackpackInfo> bag;
  Mirror<SCSealSlotInfo> slots;
  Mirror<SCSealBaseInfo> base;

  // ---- The seal bag ----

  const std::vector<Seal>& GetSealBagItemList() const { return bag->grid_list; }
  // As items for a grid: one for each index, empty ones included.
  std::vector<ItemDataWrapper> BagCells() const;
  bool IsStillInBag(const ItemDataWrapper& cell) const;
  // Null for what is not kept in the seal bag.
  const SealItemRow* GetItemIsSealByItemId(int item_id) const;
  int64_t GetSealItemNum(int item_id) const;
  const SealItemRow* GetItemByOrderAndPart(int order, int part) const;
  // The indexes of the seals within both bounds, and of those that are only there to be resolved.
  std::vector<int> GetShengYinResoleSelect(int most_color, int most_order) const;
  static int ColorOf(const Seal& seal);

  // ---- The slots ----

  // Its item_id is 0 for an empty slot.
  Seal Worn(int part) const;
  std::vector<Seal> GetSoulStrengthlist() const;
  bool IsWearing(int item_id) const;
  // Whether the bag holds a seal for that slot that it lacks, or a better one.
  bool HasBetterFor(int part) const;
  // With the strengthening levels.
  int64_t Capability() const;
  // Of the worn seals and their suits, without the strengthening levels.
  std::vector<SealAttr> GetSealTotalAttr() const;

  // ---- Suits ----

  int GetFinshSuitCountBySuitType(int suit_type) const;
  int64_t SuitCapability(int suit_type) const;
  // Fewest pieces first.
  std::vector<SealAttrRow> GetSuitDataByItemSuitType(int suit_type) const;

  // ---- Strengthening ----

  int64_t Score() const { return base->hun_score; }
  int HighestLevel() const { return static_cast<int>(table_->score.size()) - 1; }
  int64_t GetSealSocrdBySealItemData(const Seal& seal) const;
  bool CanRaise(const Seal& seal) const;
  int64_t TotalLevel() const;
  // The last bonus that the total level has reached, and the first that it has not. Either may be
  // null.
  const SealAttrRow* GetCurTotalLevelCfg() const;
  const SealAttrRow* GetNextTotalLevelCfg() const;

  // ---- Seal souls ----

  int GetUseMaxCount() const;
  // By the soul's place in the table, from 0.
  int SoulUses(int place) const;

  // ---- Red dots ----

  bool GetSealStrengthRemind() const;
  bool GetSealSoulRemind() const;
  bool GetSealSlotRemind() const;
  bool GetSealTotalRemind() const;

 private:
  std::set<int> SuitTypes() const;
  std::vector<Seal> WornOfSuit(int suit_type) const;
  int64_t CapabilityAt(const Seal& seal, int level) const;

  Table<SealTable> table_;
};

}  // namespace corvanth
