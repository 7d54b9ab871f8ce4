#pragma once

#include <array>
#include <bit>
#include <cstdint>

// Flag words as the server sends them: 32 flags, most significant bit first.
namespace corvanth::bit {

inline constexpr int kFlagBits = 32;
using FlagList = std::array<int, kFlagBits>;

// The word's 32 flags, each 0 or 1, most significant first: bit n is entry 32 - n, entries
// counted from 1. Bits above the 32nd are not flags.
constexpr FlagList d2b(int64_t word) {
  FlagList flags{};
  const auto bits = static_cast<uint32_t>(word);
  for (int n = 0; n < kFlagBits; ++n) flags[kFlagBits - 1 - n] = (bits >> n) & 1U;
  return flags;
}

// How many of the word's 32 flags are set.
constexpr int d2b1n(int64_t word) { return std::popcount(static_cast<uint32_t>(word)); }

// Entry `position` of a flag list, counted from 1 as d2b counts; 0 outside the list.
constexpr int Entry(const FlagList& flags, int64_t position) {
  return position >= 1 && position <= kFlagBits ? flags[static_cast<size_t>(position - 1)] : 0;
}

// Bit n of the word, counted from 0 at the least significant: entry 32 - n of d2b.
constexpr bool Flag(int64_t word, int64_t n) { return Entry(d2b(word), kFlagBits - n) == 1; }

}  // namespace corvanth::bit
