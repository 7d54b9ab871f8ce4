/*
 * Moves the decimal point within the text itself, with no floating-point step, so no digit is lost
 * to rounding. InEnglishSizes sets the sign aside, shifts the point, trims leading zeros and puts
 * the sign back.
 */
#include "framework/util/english_sizes.h"

#include "base/format.h"

namespace corvanth {
namespace {

size_t PlacesToMove(std::string_view unit) {
  if (unit == "wan") return 1;
  if (unit == "yi") return 2;
  return 0;
}

// "007.5" reads "7.5", and "000" reads "0".
void DropLeadingZeros(std::string& number) {
  const size_t whole = number.find('.');
  // The last digit before the point is kept: 0.05 wan becomes "00.5" after the move, and then
  // "0.5" rather than ".5".
  const size_t last_to_drop = (whole == std::string::npos ? number.size() : whole) - 1;
  size_t zeros = 0;
  while (zeros < last_to_drop && number[zeros] == '0') ++zeros;
  number.erase(0, zeros);
}

}  // namespace

std::string InEnglishSizes(std::string digits, std::string_view unit) {
  const size_t places = PlacesToMove(unit);
  if (places == 0 || digits.empty()) return digits;
  const size_t sign = digits.front() == '-' || digits.front() == '+' ? 1 : 0;
  std::string number = digits.substr(sign);
  const size_t point = number.find('.');
  if (point == std::string::npos) {
    number.append(places, '0');
  } else {
    number.erase(point, 1);
    // Where the point now belongs. "1.13" moved one place is "113" split at 2, so "11.3"; "2.5"
    // moved two places is "25" with a target of 3, so one zero is added and no point is left.
    const size_t moved = point + places;
    if (moved >= number.size()) {
      number.append(moved - number.size(), '0');
    } else {
      number.insert(moved, 1, '.');
    }
  }
  DropLeadingZeros(number);
  return digits.substr(0, sign) + number;
}

std::string AmountWithUnit(int64_t amount, std::string_view unit) {
  if (unit.empty()) return Format("%d", amount);
  return Format("%d %s", amount, unit);
}

}  // namespace corvanth
