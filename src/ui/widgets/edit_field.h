#pragma once

#include <string>
#include <vector>

#include "engine/nodes/label.h"

namespace corvanth {

// Draws an edit box's words, selection and caret, scrolled so that the caret shows.
// Positions count characters.
class EditField : public Node {
 public:
  struct Contents {
    std::u32string text;
    TextStyle style;
    HAlign align = HAlign::kLeft;
    bool wraps = false;
    bool focused = false;
    size_t caret = 0;
    size_t marked_start = 0;  // The selection, or the input method's unfinished text.
    size_t marked_end = 0;
  };

  EditField() { SetClipsChildren(true); }

  void ShowContents(Contents contents);
  // The position nearest to a point of this node.
  size_t PositionAt(Vec2 local) const;
  // The middle of a caret at that position.
  Vec2 PointOf(size_t position) const { return Unscrolled(position) - scroll_; }
  float LinePitch() const { return LineHeight(contents_.style); }

 private:
  struct Line {
    size_t start = 0;
    size_t end = 0;
  };

  void BreakLines();
  void ScrollToCaret();
  void DrawLine(size_t row);
  void DrawCaret();
  std::string Slice(size_t start, size_t end) const;
  Vec2 Unscrolled(size_t position) const;
  Vec2 Unscrolled(size_t row, size_t position) const;

  Contents contents_;
  std::vector<Line> lines_{1};
  Vec2 scroll_;
};

}  // namespace corvanth
