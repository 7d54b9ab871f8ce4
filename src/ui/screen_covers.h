#pragma once

#include <cstdint>
#include <vector>

#include "base/handle.h"
#include "base/singleton.h"
#include "engine/nodes/node.h"

namespace corvanth {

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
  mutable int64_t covered_frame_ = -1;
};

}  // namespace corvanth
