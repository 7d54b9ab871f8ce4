#pragma once

#include "protocol/marry.h"

namespace corvanth::practice {

// The player at a banquet: what was gathered and earned there, the bow, and when it ends.
struct BanquetPlace {
  static constexpr double kBowSeconds = 6;
  SCWeddingRoleInfo info;
  double bow_ends = 0;
};

}  // namespace corvanth::practice
