/*
 * Checks the values of sound rules and picks the rule for a path.
 */
#include "engine/sound/sound_recipe.h"

#include <algorithm>

#include "base/maths.h"
#include "engine/sound/synthesiser.h"

namespace corvanth {
namespace {

constexpr double kLongestSeconds = 10;
constexpr double kSlowestTempo = 30;
constexpr double kFastestTempo = 240;

bool Matches(std::string_view pattern, std::string_view path) {
  const size_t star = pattern.find('*');
  if (star == pattern.npos) return pattern == path;
  return path.starts_with(pattern.substr(0, star)) &&
         path.substr(star).ends_with(pattern.substr(star + 1));
}

}  // namespace

Result<> SoundLayer::AfterRead() const {
  if (!IsVoice(voice)) return Fail("no voice \"%s\"", voice);
  for (const double seconds : {start, step, length, attack}) {
    if (seconds < 0 || seconds > kLongestSeconds) {
      return Fail("times must lie between 0 and %d", kLongestSeconds);
    }
  }
  return {};
}

Result<> TuneRecipe::AfterRead() const {
  if (!IsVoice(lead)) return Fail("no voice \"%s\"", lead);
  // PitchOf divides by the number of steps, and the composer divides 60 by the tempo, so neither
  // may be zero.
  if (scale.empty()) return Fail("the scale is empty");
  if (tempo < kSlowestTempo || tempo > kFastestTempo) {
    return Fail("the tempo must lie between %d and %d", kSlowestTempo, kFastestTempo);
  }
  return {};
}

const SoundRecipe* SoundRules::Find(std::string_view path) const {
  // The order of the rules decides, so a particular pattern has to stand before a general one that
  // covers it.
  return FindIf(rules, [&](const SoundRecipe& rule) {
    return std::ranges::any_of(rule.match, [&](auto& pattern) { return Matches(pattern, path); });
  });
}

}  // namespace corvanth
