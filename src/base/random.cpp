#include "base/random.h"

#include <algorithm>

namespace corvanth {

// A counter passed through a mixing function (SplitMix64).
uint64_t Random::Next() {
  uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return mixed ^ (mixed >> 31);
}

int Random::Int(int low, int high) {
  const int64_t first = std::min(low, high);
  const auto count = static_cast<uint64_t>(std::max(low, high) - first + 1);
  return static_cast<int>(first + static_cast<int64_t>(Next() % count));
}

double Random::Real(double low, double high) {
  const double unit = static_cast<double>(Next() >> 11) * 0x1p-53;
  return low + (high - low) * unit;
}

}  // namespace corvanth
