#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "features/bosses/boss_side_records.h"
#include "features/bosses/shengyin/shengyin_table.h"

// The seal pair that each ShengYin layer tests: a penetration and a resistance of one force.

namespace corvanth {

struct SYSealPair {
  std::string_view penetration_key;
  std::string_view resistance_key;
  int64_t SYBossAttrs::*penetration;
  int64_t SYBossAttrs::*resistance;
  int64_t ShengYinMonsterRow::*boss_penetration;
  int64_t ShengYinMonsterRow::*boss_resistance;
};

// Nothing for a layer outside 1 to 3.
std::optional<SYSealPair> SYSealPairOfLayer(int layer);

// Both differences of the layer's pair at 0 or more; never for a layer without a pair.
bool IsSYPairMet(const SYBossAttrs& differences, int layer);

// The wording key of the layer's requirement line, and whether it takes the boss's two values.
struct SYRequirementText {
  std::string_view key;
  bool formatted = true;
};
std::optional<SYRequirementText> SYRequirementOf(const ShengYinBossEntry& entry);

}  // namespace corvanth
