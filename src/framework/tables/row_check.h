#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace corvanth {

// The checks that a table row makes of itself as it is read, for its AfterRead: the first that
// fails names the column, and the table store then leaves the row out and logs it.
//   return RowCheck().Range("color", color, 1, 5).AtLeast("stuff_count", stuff_count, 0).Done();
class RowCheck {
 public:
  RowCheck& Range(std::string_view column, int64_t value, int64_t low, int64_t high);
  template <std::integral T>
  RowCheck& AtLeast(std::string_view column, T value, int64_t low) {
    return AtLeastWhole(column, value, low);
  }
  RowCheck& AtLeast(std::string_view column, double value, double low);
  // A band of values from `low` to `high`, both included, must not run backwards.
  RowCheck& Band(std::string_view column, int64_t low, int64_t high);
  // `why` says what is wrong when `holds` is false.
  RowCheck& That(bool holds, std::string_view why);
  // A check of the row's own, whose fault is kept if none came before it.
  RowCheck& That(const Result<>& check);

  Result<> Done() const;

 private:
  RowCheck& AtLeastWhole(std::string_view column, int64_t value, int64_t low);

  std::optional<std::string> fault_;
};

}  // namespace corvanth
