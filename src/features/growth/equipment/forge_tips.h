#pragma once

#include <string_view>
#include <vector>

#include "features/growth/equipment/totals_tip.h"

namespace corvanth {

class EquipmentData;

// The bonuses of the strengthening tiers, in the order the tips list them.
inline const std::vector<std::string_view> kStrengthTipAttrName = {"maxhp", "gongji", "pojia",
                                                                   "fangyu", "fa_fangyu"};
// The bonuses of the gem tiers, in the order the tips list them.
inline const std::vector<std::string_view> kBaoShiTipAttrName = {
    "maxhp", "gongji", "min_gongji", "fangyu", "fa_fangyu", "per_pofang", "per_jingzhun"};

// The tiers of the total strength level. Short of the first tier, only the next one.
TierPanels StrengthTierPanels(const EquipmentData& data);
// The tiers of the total gem level. Short of the first tier, only the next one.
TierPanels GemTierPanels(const EquipmentData& data);

}  // namespace corvanth
