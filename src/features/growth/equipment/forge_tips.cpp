#include "features/growth/equipment/forge_tips.h"

#include "features/growth/equipment/equipment_data.h"
#include "framework/language.h"

namespace corvanth {
namespace {

using Values = std::map<std::string, int64_t, std::less<>>;

Values ValuesOf(const TotalStrengthRow& row) {
  return {{"maxhp", row.maxhp},
          {"gongji", row.gongji},
          {"pojia", row.pojia},
          {"fangyu", row.fangyu},
          {"fa_fangyu", row.fa_fangyu}};
}

Values ValuesOf(const TotalStoneRow& row) {
  return {{"maxhp", row.maxhp},
          {"gongji", row.gongji},
          {"min_gongji", row.min_gongji},
          {"fangyu", row.fangyu},
          {"fa_fangyu", row.fa_fangyu},
          {"per_pofang", row.per_pofang},
          {"per_jingzhun", row.per_jingzhun}};
}

}  // namespace

TierPanels StrengthTierPanels(const EquipmentData& data) {
  const int total = data.GetTotalStrengthLevel();
  const bool reached = data.IsEquipTotalStrengthEnoughLevel(total).first;
  const auto [now, next] = data.GetEquipTotalStrengthCfg(total);
  TierPanels panels;
  if (now && reached) {
    panels.reached = TierPanel{now->name, Lang("Equip", "CurrQiangHuaTotalLevel", total),
                               TierAttrText(ValuesOf(*now), kStrengthTipAttrName)};
  }
  if (next) {
    panels.next = TierPanel{
        next->name, Lang("Equip", "NextQiangHuaTotalLevel", total, total, next->total_level),
        TierAttrText(ValuesOf(*next), kStrengthTipAttrName)};
  }
  return panels;
}

TierPanels GemTierPanels(const EquipmentData& data) {
  const int total = data.GetTotalStoneLevel();
  const TotalStoneRow* now = data.GetBaoShiTotalStoneCfg(total, false);
  const TotalStoneRow* next = data.GetBaoShiTotalStoneCfg(total, true);
  TierPanels panels;
  if (now) {
    panels.reached = TierPanel{now->name, Lang("Equip", "CurrBaoShiTotalLevel", total),
                               TierAttrText(ValuesOf(*now), kBaoShiTipAttrName)};
  }
  if (next) {
    panels.next = TierPanel{next->name,
                            Lang("Equip", "NextBaoShiTotalLevel", total, total, next->total_stone),
                            TierAttrText(ValuesOf(*next), kBaoShiTipAttrName)};
  }
  return panels;
}

}  // namespace corvanth
