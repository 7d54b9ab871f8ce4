#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "player/items/equip_tables.h"

namespace corvanth {

// The stars that each recommended piece should have.
inline constexpr std::array EQUIP_STAR{0, 1, 2, 1, 2, 3};

struct EquipStrategyRow {
  int prof = 0;
  int zhuanzhi_level = 0;
  std::array<int, EQUIP_STAR.size()> equips{};
  static constexpr ColumnName kColumns[] = {{"equips", "equip_%d", 1}};
  FIELDS(prof, zhuanzhi_level, equips)
};

struct AttrWeightRow {
  int seq = 0;
  std::string describe;
  double value = 0;  // In percent.
  FIELDS(seq, describe, value)
};

struct EquipStrategyTable {
  static constexpr TableName kTable{.name = "gonglueconfig_auto", .partial = true};
  std::vector<EquipStrategyRow> other_cfg;
  std::vector<AttrWeightRow> describe_show;
  FIELDS(other_cfg, describe_show)
};

struct RecommendedEquip {
  int item_id = 0;
  int star = 0;
};

// Which equipment to aim for, and which attributes weigh most.
class EquipStrategyData : public Singleton<EquipStrategyData> {
 public:
  // For the main role's profession and transfer level; null if there is no advice for them.
  const EquipStrategyRow* GetEquipGongLveCfg() const;
  const std::vector<AttrWeightRow>& GetGongLveAttrList() const { return table_->describe_show; }
  // The legendary attributes to hope for on a weapon of that quality.
  std::vector<EquipRandAttrRow> GetGongLveLegendAttr(int color) const;

 private:
  Table<EquipStrategyTable> table_;
  Table<EquipRuleTable> rules_;
};

}  // namespace corvanth
