/*
 * Picks the advice row for the main role's base profession and transfer level, and the random
 * attributes worth showing for a quality.
 */
#include "features/character/strategy/equip_strategy_data.h"

#include "base/maths.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr int kRecommendedAttrTypes[] = {7, 8, 9};
constexpr int kRecommendedBigType = 1;

}  // namespace

const EquipStrategyRow* EquipStrategyData::GetEquipGongLveCfg() const {
  const RoleProf prof = RoleData::GetRoleBaseProf();
  return FindIf(table_->other_cfg, [&](const EquipStrategyRow& row) {
    return row.prof == prof.base && row.zhuanzhi_level == prof.transfer_level;
  });
}

// A row must match the colour, big type 1 and one of the attribute types 7, 8 and 9; the matches
// are copied in table order, and the result may be empty.
std::vector<EquipRandAttrRow> EquipStrategyData::GetGongLveLegendAttr(int color) const {
  std::vector<EquipRandAttrRow> rows;
  for (const EquipRandAttrRow& row : rules_->equip_rand_attr) {
    if (row.color == color && row.big_type == kRecommendedBigType &&
        Contains(kRecommendedAttrTypes, row.attr_type)) {
      rows.push_back(row);
    }
  }
  return rows;
}

}  // namespace corvanth
