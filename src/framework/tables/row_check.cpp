/*
 * Each check writes its message only while none is held, so a chain reports its earliest failure,
 * and Done turns that message, if there is one, into the error.
 */
#include "framework/tables/row_check.h"

#include "base/format.h"

namespace corvanth {

RowCheck& RowCheck::Range(std::string_view column, int64_t value, int64_t low, int64_t high) {
  if (!fault_ && (value < low || value > high)) {
    fault_ = Format("%s: %d is not within %d to %d", column, value, low, high);
  }
  return *this;
}

RowCheck& RowCheck::AtLeastWhole(std::string_view column, int64_t value, int64_t low) {
  if (!fault_ && value < low) fault_ = Format("%s: %d is below %d", column, value, low);
  return *this;
}

RowCheck& RowCheck::AtLeast(std::string_view column, double value, double low) {
  // Written as a negation so that NaN, which compares false with every number, fails the check;
  // `value < low` would let it pass.
  if (!fault_ && !(value >= low)) fault_ = Format("%s: %s is below %s", column, value, low);
  return *this;
}

RowCheck& RowCheck::Band(std::string_view column, int64_t low, int64_t high) {
  // Equal ends pass: 5 to 5 is a band of one value.
  if (!fault_ && low > high)
    fault_ = Format("the %s band runs from %d down to %d", column, low, high);
  return *this;
}

RowCheck& RowCheck::That(const Result<>& check) {
  if (!fault_ && !check) fault_ = check.Message();
  return *this;
}

RowCheck& RowCheck::That(bool holds, std::string_view why) {
  if (!fault_ && !holds) fault_ = std::string(why);
  return *this;
}

Result<> RowCheck::Done() const {
  if (fault_) return Error{*fault_};
  return {};
}

}  // namespace corvanth
