#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/result.h"

// The checks that the rows of designers' tables make of themselves as they load. A row that fails
// one is left out and logged by the table store.
namespace corvanth::RowChecks {

inline Result<> InRange(std::string_view field, int64_t value, int64_t low, int64_t high) {
  if (value >= low && value <= high) return {};
  return Fail("%s %d is outside %d to %d", field, value, low, high);
}

inline Result<> NotNegative(std::string_view field, int64_t value) {
  if (value >= 0) return {};
  return Fail("%s cannot be %d", field, value);
}

// A band of levels from `low` to `high`, both included.
inline Result<> Band(std::string_view field, int64_t low, int64_t high) {
  if (low <= high) return {};
  return Fail("the %s band runs from %d down to %d", field, low, high);
}

// The first fault of several checks.
inline Result<> All(std::initializer_list<Result<>> checks) {
  for (const Result<>& check : checks) {
    if (!check) return check;
  }
  return {};
}

}  // namespace corvanth::RowChecks
