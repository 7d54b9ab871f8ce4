#pragma once

#include "features/hud/hud_tip.h"

namespace corvanth {

// What a tip icon carries: icon.GetData<TipRecord>().
struct TipRecord {
  MAINUI_TIP_TYPE tip_type = {};
  int entry = 0;  // In Hud::tips.
};

}  // namespace corvanth
