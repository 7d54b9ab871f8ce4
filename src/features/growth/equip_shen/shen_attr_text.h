#pragma once

#include <string>

#include "base/color.h"
#include "protocol/attribute.h"

namespace corvanth {

// How one side of an attribute comparison is written.
struct ShenAttrTextStyle {
  Color value_color;
  int64_t inc_hurt_per = 0;  // Hundredths of a percent; 0 adds no line.
  int64_t dec_hurt_per = 0;
  // The words for a side with no line, coloured or not.
  std::optional<Color> empty_color;
};

// The lines of an attribute set, "name  +value" each; attack reads as its upper and lower bound.
// A side without lines reads `empty_text`.
std::string ShenAttrText(const Attribute& attribute, const ShenAttrTextStyle& style,
                         std::string_view empty_text);

}  // namespace corvanth
