#pragma once

#include <string>

#include "engine/graphics/compositing.h"
#include "engine/skin/term.h"

namespace corvanth {

// Gathers marks such as ["shape", "red", "M0 0..."] and draws a whole run of them as one vector
// picture, which keeps a figure of a hundred turned parts sharp and quick.
class SkinPen {
 public:
  static bool IsMark(const Json& call);

  void Add(const SkinTerm& mark, const Transform& to_pixels, float density);
  // Lays the marks gathered so far on `target`, and forgets them.
  void Flush(Bitmap& target);

 private:
  struct Stop {
    int percent;
    Color color;
  };

  // These give SVG attributes.
  std::string Gradient(std::string_view kind, std::string_view course,
                       std::initializer_list<Stop> stops);
  std::string Shaded(Color color);

  std::string elements_;
  int gradients_ = 0;
};

}  // namespace corvanth
