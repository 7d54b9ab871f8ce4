#pragma once

#include <string_view>

#include "practice/feature.h"

namespace corvanth::practice {

// The sky pavilion's floors: the highest passed, and the highest whose rewards were taken. The
// runes' awakening wheel turns to its stronger kinds by the same floor.
struct TowerState {
  static constexpr std::string_view kSaveName = "sky_tower";
  static constexpr int kVeteranFloor = 30;
  int level = 0;
  int fetch_level = 0;
  FIELDS(level, fetch_level)

  void Init(Role& role) {
    if (role.is_veteran) level = fetch_level = kVeteranFloor;
  }
};

}  // namespace corvanth::practice
