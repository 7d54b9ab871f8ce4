#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/bit.h"
#include "base/signal.h"
#include "features/social/marriage/marry_baby_tables.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "protocol/attribute.h"
#include "protocol/marry_baby.h"

namespace corvanth {

class MarryRingData;

// A baby of the series: its type and its id within the type. An id of -1 is no baby.
struct BabyKey {
  int type = 0;
  int id = -1;
  bool operator==(const BabyKey&) const = default;
};

// The five attributes a baby gives.
struct BabyAttrs {
  int64_t gongji = 0;
  int64_t maxhp = 0;
  int64_t pojia = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  FIELDS(gongji, maxhp, pojia, fangyu, fa_fangyu)

  BabyAttrs operator+(const BabyAttrs& other) const;
  BabyAttrs operator-(const BabyAttrs& other) const;
};

// A grade as the tab shows it: the attributes raised by the love bonus and floored, the bless that
// completes it and the pace of the automatic level-up. Every value is -1 when the grade has no row.
struct BabyGradeAttr {
  BabyAttrs attrs{-1, -1, -1, -1, -1};
  int howlong_per = -1;
  int bless_value = -1;
  bool Exists() const { return attrs.gongji != -1; }
};

// The babies of a married couple: the series the server keeps (activation, grades, skills, the
// baby that follows the role), the born babies with their guardian sprites, and the rules the
// windows and the reminder read from the baby table.
class MarryBabyData {
 public:
  static constexpr double kLeastStepSeconds = 0.1;
  static constexpr double kFullBar = 100;

  explicit MarryBabyData(const MarryRingData& rings) : rings_(rings) {}

  // ---- The series, from the server ----

  // Told after each of the two setters.
  Signal<> changed;
  void SetBabyTypeList(const SCBabyAllInfo& info);
  // Nothing is kept before the full list has arrived.
  void SetOneBabyInfo(const SCBabyInfo& info);
  bool Received() const { return info_.has_value(); }

  // The type's activation flags as d2b gives them; none before they arrive.
  const bit::FlagList* GetBabyListFlag(int type) const;
  bool IsActive(int type, int id) const;
  const BabyGradeInfo* GetBabyListInfoByType(int type, int id) const;
  // The player's and the lover's love-equipment levels; 0 before they arrive.
  std::pair<int, int> GetMarryEquipLevel() const;
  int UseBabyId() const { return info_ ? info_->use_baby_id : -1; }
  // Below 100 a baby of type 0; else the hundreds give the type and the last digit the id.
  static BabyKey GetBabyUseTypeId(int use_id);
  BabyKey GetBabyUseTypeId() const { return GetBabyUseTypeId(UseBabyId()); }

  // ---- The table ----

  const BabyNameRow* GetBabyNameCfg(int type, int id) const;
  const BabyNameRow* GetBabyNameCfgByUseId(int use_id) const;
  std::vector<BabyActiveRow> GetBabyListCfg(int type) const;
  const BabyActiveRow* GetBabyDescCfg(int type, int id) const;
  const BabyActiveCardRow* GetBabyActiveCard(int type) const;
  const BabyOtherRow& GetBabyOtherCfg() const { return table_->other; }
  // The items whose count moves the baby reminder: both cards, then the blessing item.
  std::vector<int> GetBabyItemListRemind() const;
  std::vector<BabySkillRow> GetBabySkillCfg(int type, int id) const;
  // The model of the baby that an activation card brings.
  std::optional<int> GetBabyResByItemId(int item_id) const;
  // The type's first baby, and each baby whose predecessor is activated.
  std::vector<BabyActiveRow> GetBabyNewListCfg(int type) const;
  BabyGradeAttr GetBabyAttrCfg(int type, int id, int grade) const;
  // Of the skills that count at that grade.
  BabyAttrs GetBabySkillAttrList(int type, int id, int grade) const;

  // ---- Rules ----

  // Not activated yet, and may be now: the first of a type by both levels or a card in the bag,
  // any other once its predecessor stands at the last grade.
  bool CanActivateNow(int type, int id) const;
  // Whether both love-equipment levels reach the first baby's condition.
  bool LevelsReach(const BabyActiveRow& row) const;
  // The first type, 0 before 1, holding a baby that may be activated now.
  std::optional<int> GetBabyTypeFlag() const;
  int GetBabyRemind() const;
  // The wait between two automatic steps: 1 / howlong_per seconds, never below 0.1, and 0.1
  // for a grade without a row or a pace of 0 or less.
  double StepDelay(int type, int id, int grade) const;
  static double StepDelayOf(int howlong_per);
  // Per cent; a grade needing no bless shows a full bar.
  static double BarPercent(int64_t gathered, int64_t needed);
  // The rated power of a set of attributes.
  static int64_t Capability(const BabyAttrs& attrs);

  // ---- Born babies and their guardian sprites ----

  Mirror<SCBabyBornInfo> born;
  const std::vector<BornBabyInfo>& GetListBabyData() const { return born->baby_list; }
  // From 1: the first baby while there is one.
  std::optional<int> GetSelectedBabyIndex() const;
  const BornBabyInfo* GetBabyInfo(int index) const;
  // Normal, advanced and extreme, in that order.
  const std::vector<BabyQiFuRow>& GetBabyQiFuTreeCfg() const { return table_->qifu_tree; }
  int GetBabyChaoShengCount() const { return born->chaosheng_count; }
  const std::vector<BabyChaoShengRow>& GetBabyChaoShengCfg() const { return table_->chaosheng; }
  // Whether another baby may come: an extra birth is left over, the couple has no more than the
  // most babies, and every baby has reached the grade a birth asks. Nothing asks it yet.
  bool IsCanShengBaby() const;
  // What the next extra birth costs; none when every one has been bought.
  std::optional<int> GetBabyChaoShengGold() const;
  const BabySpiritInfo* GetSpiritInfo(int baby_index, int sprite) const;
  // An empty row for a level that does not exist.
  const BabySpiritRow& GetBabySpiritAttrCfg(int sprite, int level) const;
  // Of every sprite of every born baby, at its level.
  Attribute GetBabyTotalSpriteAttr() const;
  static Attribute SpiritAttr(const BabySpiritRow& row);

 private:
  std::optional<SCBabyAllInfo> info_;
  std::vector<bit::FlagList> flags_;
  const MarryRingData& rings_;
  Table<BabyTable> table_;
};

}  // namespace corvanth
