#pragma once

#include <cstdint>

#include "ui/controls/number_bar.h"

namespace corvanth {

// A grade in digit pictures, read as grades read everywhere: the word "Grade", then the number.
class GradeNumberBar : public NumberBar {
 public:
  using NumberBar::NumberBar;

 protected:
  Glyphs NumberToList(int64_t grade) const override {
    Glyphs glyphs{"jie"};
    AppendDigits(glyphs, grade > 0 ? static_cast<uint64_t>(grade) : 0);
    return glyphs;
  }
};

}  // namespace corvanth
