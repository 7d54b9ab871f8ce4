#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

// The lookups that the daily model's readers share: counts held within an int, and table rows by
// position or by a test.
namespace corvanth::daily_lookups {

// Entries left of those allowed, never below none: the counts are the server's, of any size.
inline int CountLeft(int64_t allowed, int64_t used) {
  return static_cast<int>(std::clamp<int64_t>(allowed - used, 0, std::numeric_limits<int>::max()));
}

// Position p, from 1, of a list; null outside it.
template <typename Row>
const Row* AtPosition(const std::vector<Row>& rows, int position) {
  if (position < 1 || position > static_cast<int>(rows.size())) return nullptr;
  return &rows[position - 1];
}

template <typename Row, typename Pred>
const Row* FindRow(const std::vector<Row>& rows, Pred pred) {
  const auto it = std::ranges::find_if(rows, pred);
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace corvanth::daily_lookups
