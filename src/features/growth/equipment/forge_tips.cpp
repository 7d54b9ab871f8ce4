/*
 * Turns the total strength level and the total gem level into the texts of the tier tips. Both
 * functions read the total from EquipmentData, look up the tier held and the one after it, and
 * fill a panel for each that exists. Past the last tier the next panel stays empty.
 */
#include "features/growth/equipment/forge_tips.h"

#include "features/growth/equipment/equipment_data.h"
#include "framework/language.h"

namespace corvanth {

TierPanels StrengthTierPanels(const EquipmentData& data) {
  const int total = data.GetTotalStrengthLevel();
  const bool reached = data.IsEquipTotalStrengthEnoughLevel(total).first;
  const auto [now, next] = data.GetEquipTotalStrengthCfg(total);
  TierPanels panels;
  // A row alone is not enough here: the reached flag must hold as well, or the tip shows no
  // current tier.
  if (now && reached) {
    panels.reached = TierPanel{now->name, Lang("Equip", "CurrQiangHuaTotalLevel", total),
                               TierAttrText(TierValuesOf(*now), kStrengthTipAttrName)};
  }
  if (next) {
    panels.next = TierPanel{
        next->name, Lang("Equip", "NextQiangHuaTotalLevel", total, total, next->total_level),
        TierAttrText(TierValuesOf(*next), kStrengthTipAttrName)};
  }
  return panels;
}

TierPanels GemTierPanels(const EquipmentData& data) {
  const int total = data.GetTotalStoneLevel();
  // The flag picks the row: false for the tier held, true for the one after it. A null row means
  // there is none, so no separate check is needed.
  const TotalStoneRow* now = data.GetBaoShiTotalStoneCfg(total, false);
  const TotalStoneRow* next = data.GetBaoShiTotalStoneCfg(total, true);
  TierPanels panels;
  if (now) {
    panels.reached = TierPanel{now->name, Lang("Equip", "CurrBaoShiTotalLevel", total),
                               TierAttrText(TierValuesOf(*now), kBaoShiTipAttrName)};
  }
  if (next) {
    panels.next = TierPanel{next->name,
                            Lang("Equip", "NextBaoShiTotalLevel", total, total, next->total_stone),
                            TierAttrText(TierValuesOf(*next), kBaoShiTipAttrName)};
  }
  return panels;
}

}  // namespace corvanth
