/*
 * Turns an amount into a whole number of hundredths of its unit and then into digit pictures, so
 * no floating point is involved.
 */
#include "features/growth/exp_pool/pool_number_bar.h"

#include <string>

namespace corvanth {
namespace {

constexpr int64_t kHundred = 100;
constexpr int64_t kTen = 10;

}  // namespace

// The bar keeps hundredths: the amount's share of a unit, cut, not rounded, at two decimals.
void PoolNumberBar::SetAmount(int64_t amount, int64_t unit_size) {
  if (unit_size <= 0) unit_size = 1;
  const int64_t whole = amount / unit_size;
  // With 123,456,789 and a unit of 100,000,000 the remainder 23,456,789 gives 23, and the bar is
  // set to 123.
  const int64_t part = (amount % unit_size) * kHundred / unit_size;
  SetNumber(whole * kHundred + part);
}

NumberBar::Glyphs PoolNumberBar::NumberToList(int64_t hundredths) const {
  Glyphs glyphs;
  if (hundredths < 0) return NumberBar::NumberToList(hundredths / kHundred);
  AppendDigits(glyphs, static_cast<uint64_t>(hundredths / kHundred));
  int64_t part = hundredths % kHundred;
  if (part == 0) return glyphs;
  glyphs.emplace_back("dot");
  // A trailing zero is left out: 120 reads 1.2, 105 reads 1.05 and 100 reads 1 without a dot.
  const bool has_second = part % kTen != 0;
  glyphs.emplace_back(std::to_string(part / kTen));
  if (has_second) glyphs.emplace_back(std::to_string(part % kTen));
  return glyphs;
}

}  // namespace corvanth
