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

}  // namespace corvanth
