/*
 * Maps a layer to the two seal values it tests, and answers from that map whether a role meets
 * them and which wording describes them. SYSealPairOfLayer does the range check for the other two
 * functions, so an unknown layer gives false or nothing.
 */
#include "features/bosses/shengyin/shengyin_rules.h"

#include <array>

namespace corvanth {
namespace {

// Ordered by layer, with layer 1 at index 0. Each row joins the text keys to the matching members
// of both structs, so the two must stay in step.
constexpr std::array<SYSealPair, 3> kPairs = {{
    {"yaolichuantou", "yaolidikang", &SYBossAttrs::yaolichuantou, &SYBossAttrs::yaolidikang,
     &ShengYinMonsterRow::yaolichuantou, &ShengYinMonsterRow::yaolidikang},
    {"molichuantou", "molidikang", &SYBossAttrs::molichuantou, &SYBossAttrs::molidikang,
     &ShengYinMonsterRow::molichuantou, &ShengYinMonsterRow::molidikang},
    {"shenlichuantou", "shenlidikang", &SYBossAttrs::shenlichuantou, &SYBossAttrs::shenlidikang,
     &ShengYinMonsterRow::shenlichuantou, &ShengYinMonsterRow::shenlidikang},
}};
// Shares the index of kPairs, and the range check there guards this array too, so both need the
// same length.
constexpr std::array<std::string_view, 3> kRequirementKeys = {"ChuanDai1", "ChuanDai2",
                                                              "ChuanDai3"};
// The first layer's line when its boss lacks either value.
constexpr std::string_view kPlainRequirement = "ChuanDai4";
constexpr int kFirstLayer = 1;

}  // namespace

std::optional<SYSealPair> SYSealPairOfLayer(int layer) {
  if (layer < 1 || layer > static_cast<int>(kPairs.size())) return std::nullopt;
  return kPairs[static_cast<size_t>(layer - 1)];
}

bool IsSYPairMet(const SYBossAttrs& differences, int layer) {
  const std::optional<SYSealPair> pair = SYSealPairOfLayer(layer);
  if (!pair) return false;
  // A difference of 0 meets the demand: 0 and 5 pass, 5 and -1 fail.
  return differences.*(pair->penetration) >= 0 && differences.*(pair->resistance) >= 0;
}

std::optional<SYRequirementText> SYRequirementOf(const ShengYinBossEntry& entry) {
  const std::optional<SYSealPair> pair = SYSealPairOfLayer(entry.layer);
  if (!pair) return std::nullopt;
  // Layer 1 with figures 0 and 300 gets the plain line; layer 2 with the same figures still gets
  // the formatted one.
  if (entry.layer == kFirstLayer && (entry.figures.*(pair->boss_penetration) <= 0 ||
                                     entry.figures.*(pair->boss_resistance) <= 0)) {
    return SYRequirementText{kPlainRequirement, false};
  }
  return SYRequirementText{kRequirementKeys[static_cast<size_t>(entry.layer - 1)], true};
}

}  // namespace corvanth
