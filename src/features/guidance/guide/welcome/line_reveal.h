#pragma once

#include <functional>
#include <vector>

#include "engine/nodes/node.h"

namespace corvanth {

class LayoutNodes;

// Uncovers the lines of a layout one after another. They are named img_text_1, img_text_2 ... (a
// hundred at most, up to the first number missing), and each clips what it holds.
class LineReveal {
 public:
  enum class Way { kAcross, kDown };

  LineReveal(Way way, float points_per_step, double step_seconds)
      : way_(way), points_per_step_(points_per_step), step_seconds_(step_seconds) {}

  // Finds the lines, while they are whole.
  void Collect(const LayoutNodes& nodes);
  // Covers them, and goes on until the token ends.
  Token Start(std::function<void()> on_done);
  // The rest follow at one a frame.
  void Hurry();

 private:
  struct Line {
    Handle<Node> node;
    Rect frame;
    float shown = 0;
  };

  float LengthOf(const Line& line) const;
  void Uncover(Line& line, float length) const;
  void Update(double now);

  Way way_;
  float points_per_step_;
  double step_seconds_;
  std::vector<Line> lines_;
  size_t show_text_index_ = 0;
  float carry_ = 0;
  double show_text_time_ = 0;
  std::function<void()> on_done_;
};

}  // namespace corvanth
