#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/handle.h"
#include "base/singleton.h"
#include "engine/nodes/node.h"

namespace corvanth {

// Rectangles sorted into the cells of a grid laid over all of them, so that a question about one
// place tries only those near it. The answer is that of trying every one.
class RectIndex {
 public:
  // Indexes `rects`, which must stay as they are until the next call.
  void Build(std::span<const Rect> rects);
  // Whether `screen` intersects any of them, as `Rect::Intersects` says.
  bool AnyIntersects(const Rect& screen) const;

 private:
  static constexpr int kCells = 16;
  struct Cells {
    int first = 0;
    int last = -1;  // None.
  };

  // The cells that a rectangle over `low` to `high` on one axis touches.
  static Cells Span(double low, double high, double origin, double scale);

  std::span<const Rect> rects_;
  bool is_gridded_ = false;  // False tries every rectangle, for bounds that are not finite.
  float left_ = 0;
  float right_ = 0;
  float bottom_ = 0;
  float top_ = 0;
  double column_scale_ = 0;
  double row_scale_ = 0;
  // The rectangles of cell `c` are `members_[starts_[c]]` up to `members_[starts_[c + 1]]`.
  std::array<int, kCells * kCells + 1> starts_{};
  std::vector<int> members_;
};

// The panels of the interface that the boards over the scene's figures (names, titles, bars and
// speech) pass under. The panels are see-through, so a board that one covers is left out rather
// than showing faintly through it. A cover lasts as long as its node, and covers what it shows:
// its pictures and words, not the empty rest of its box.
class ScreenCovers : public Singleton<ScreenCovers> {
 public:
  void Add(Node& node);
  // Whether a board of these bounds on the screen lies under a shown cover.
  bool Covers(const Rect& screen) const;
  // Whether any drawn part of the board lies under a shown cover.
  bool CoversAnyOf(const Node& board) const;
  // The same for a board placed on the screen by `board_to_screen`, as drawing already knows it.
  bool CoversAnyOf(const Node& board, const Transform& board_to_screen) const;

 private:
  const std::vector<Rect>& CoveredRects() const;

  std::vector<Handle<Node>> covers_;
  // What the covers showed in the frame of that number.
  mutable std::vector<Rect> covered_;
  mutable RectIndex index_;
  mutable int64_t covered_frame_ = -1;
};

}  // namespace corvanth
