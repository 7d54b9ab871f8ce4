#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace corvanth {

// A count that came from outside, held within [0, most]: what it sizes is never longer than the
// table or the entries behind it.
constexpr int CountWithin(int64_t count, int64_t most) {
  const int64_t top = std::clamp<int64_t>(most, 0, std::numeric_limits<int>::max());
  return static_cast<int>(std::clamp<int64_t>(count, 0, top));
}

}  // namespace corvanth
