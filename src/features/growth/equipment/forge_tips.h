#pragma once

#include <string_view>
#include <vector>

#include "features/growth/equipment/totals_tip.h"

namespace corvanth {

class EquipmentData;

// The tiers of the total strength level. Short of the first tier, only the next one.
TierPanels StrengthTierPanels(const EquipmentData& data);
// The tiers of the total gem level. Short of the first tier, only the next one.
TierPanels GemTierPanels(const EquipmentData& data);

}  // namespace corvanth
