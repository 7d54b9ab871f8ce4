#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

namespace corvanth {

inline constexpr double kPi = 3.14159265358979323846;

constexpr double ToRadians(double degrees) { return degrees * kPi / 180; }
constexpr double ToDegrees(double radians) { return radians * 180 / kPi; }

// Rounds down, saturating at the type's limits; not-a-number gives 0.
inline int64_t FloorToInt64(double value) {
  constexpr double kLimit = 9.2e18;
  if (std::isnan(value)) return 0;
  return static_cast<int64_t>(std::floor(std::clamp(value, -kLimit, kLimit)));
}

constexpr int ClampToInt(int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

// a - b, held at the ends of int64_t when the difference lies beyond them: values the server sends
// may be anything.
constexpr int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// a + b, held at the ends of int64_t likewise.
constexpr int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

inline int FloorToInt(double value) { return ClampToInt(FloorToInt64(value)); }
inline int CeilToInt(double value) { return ClampToInt(-FloorToInt64(-value)); }
inline int RoundToInt(double value) { return FloorToInt(value + 0.5); }

// Division that rounds down for negative numbers too. A zero divisor gives 0, and the one quotient
// past the type's limits (its lowest value over -1) saturates at the highest.
template <typename A, typename B>
constexpr std::common_type_t<A, B> FloorDiv(A a, B b) {
  using Common = std::common_type_t<A, B>;
  static_assert(std::is_integral_v<Common>);
  const auto x = static_cast<Common>(a);
  const auto y = static_cast<Common>(b);
  if (y == 0) return 0;
  if constexpr (std::is_signed_v<Common>) {
    constexpr Common kLowest = std::numeric_limits<Common>::min();
    if (y == -1) return x == kLowest ? std::numeric_limits<Common>::max() : -x;
  }
  // The truncated quotient is at most half the lowest value here, so taking 1 from it is safe.
  const Common quotient = x / y;
  return quotient - (x % y != 0 && (x < 0) != (y < 0) ? 1 : 0);
}

// The remainder of FloorDiv: it has the sign of the divisor. A zero divisor gives 0. Never
// overflows: the truncated remainder and the divisor have opposite signs when they are added.
template <typename A, typename B>
constexpr std::common_type_t<A, B> FloorMod(A a, B b) {
  using Common = std::common_type_t<A, B>;
  static_assert(std::is_integral_v<Common>);
  const auto x = static_cast<Common>(a);
  const auto y = static_cast<Common>(b);
  if (y == 0) return 0;
  if constexpr (std::is_signed_v<Common>) {
    // The lowest value % -1 is undefined, though every number divides by -1 exactly.
    if (y == -1) return 0;
  }
  const Common remainder = x % y;
  return remainder != 0 && (remainder < 0) != (y < 0) ? remainder + y : remainder;
}

// Real division; 0 when there is no whole to be part of.
constexpr double Ratio(double part, double whole) { return whole == 0 ? 0 : part / whole; }

// Bit `index` (from 0) of `flags`; false for an index that is out of range.
constexpr bool HasBit(uint64_t flags, int64_t index) {
  return index >= 0 && index < 64 && ((flags >> index) & 1) != 0;
}

// The element at an index that came from outside, or null.
template <typename Container>
auto At(Container& container, int64_t index) -> decltype(&container[0]) {
  const bool inside = index >= 0 && index < static_cast<int64_t>(std::size(container));
  return inside ? &container[static_cast<size_t>(index)] : nullptr;
}

// The value under a key of a map, or null.
template <typename Map, typename Key>
auto Find(Map& map, const Key& key) -> decltype(&map.begin()->second) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// The first element that `matches`, or null.
template <typename Container, typename Predicate>
auto FindIf(Container& container, Predicate matches) -> decltype(&*std::begin(container)) {
  for (auto& element : container) {
    if (matches(element)) return &element;
  }
  return nullptr;
}

// The first row whose `column` equals `value`, or null.
template <typename Container, typename Column, typename Value>
auto FindBy(Container& rows, Column column, const Value& value) {
  return FindIf(rows, [&](const auto& row) { return row.*column == value; });
}

template <typename Container, typename Value>
bool Contains(const Container& container, const Value& value) {
  return std::find(std::begin(container), std::end(container), value) != std::end(container);
}

}  // namespace corvanth
