#pragma once

#include <string_view>

#include "practice/feature.h"

namespace corvanth::practice {

// The sky pavilion's floors: the highest passed, and the highest whose rewards were taken. The
// runes count the same floor: it opens their slots, recipes and compose tab, and turns their
// awakening wheel to its stronger kinds.
struct TowerState {
  static constexpr std::string_view kSaveName = "sky_tower";
  // High enough for the runes' compose tab and every slot, with floors still left to climb.
  static constexpr int kVeteranFloor = 84;
  int level = 0;
  int fetch_level = 0;
  FIELDS(level, fetch_level)

  void Init(Role& role) {
    if (role.is_veteran) level = fetch_level = kVeteranFloor;
  }
};

}  // namespace corvanth::practice
