#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/label.h"

namespace corvanth {

// A text broken into lines, and made to fit its box.
struct TextLayout {
  struct Line {
    std::string text;
    float width = 0;
  };

  TextLayout(std::string_view text, const TextStyle& wanted, std::optional<Size> box,
             Label::Overflow overflow);

  TextStyle style;  // Smaller than the one wanted, where the text had to shrink.
  std::vector<Line> lines;
  Size size;
  bool overflows = false;
};

}  // namespace corvanth
