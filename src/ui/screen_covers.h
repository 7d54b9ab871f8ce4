#pragma once

#include <vector>

#include "base/handle.h"
#include "base/singleton.h"
#include "engine/nodes/node.h"

namespace corvanth {

// The panels of the interface that the boards over the scene's figures (names, titles, bars and
// speech) pass under. The panels are see-through, so a board that one covers is left out rather
// than showing faintly through it. A cover lasts as long as its node, and counts while it is shown.
class ScreenCovers : public Singleton<ScreenCovers> {
 public:
  void Add(Node& node);
  // Whether a board of these bounds on the screen lies under a shown cover.
  bool Covers(const Rect& screen) const;
  // Whether any drawn part of the board lies under a shown cover.
  bool CoversAnyOf(const Node& board) const;

 private:
  std::vector<Handle<Node>> covers_;
};

}  // namespace corvanth
