#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/fields.h"

namespace corvanth {

// How one side of an attribute comparison is written.
struct ShenAttrTextStyle {
  Color value_color;
  int64_t inc_hurt_per = 0;  // Hundredths of a percent; 0 adds no line.
  int64_t dec_hurt_per = 0;
  // The words for a side with no line, coloured or not.
  std::optional<Color> empty_color;
};

// The lines of a row's attributes, "name  +value" each; attack reads as its upper and lower
// bound. A missing row, or one without lines, reads `empty_text`.
std::string ShenAttrText(std::optional<ValueRef> row, const ShenAttrTextStyle& style,
                         std::string_view empty_text);

template <typename Row>
std::string ShenAttrText(const Row* row, const ShenAttrTextStyle& style,
                         std::string_view empty_text) {
  return ShenAttrText(row ? std::optional<ValueRef>(ValueRef::Of(*row)) : std::nullopt, style,
                      empty_text);
}

ShenAttrTextStyle ShenPageAttrStyle();
// The EquipShen words under that key.
std::string ShenAttrEmptyText(std::string_view key);

// A side of the level-up or advance page: green values, and yellow words without a line.
template <typename Row>
std::string ShenPageAttrText(const Row* row, std::string_view empty_key) {
  return ShenAttrText(row, ShenPageAttrStyle(), ShenAttrEmptyText(empty_key));
}

}  // namespace corvanth
