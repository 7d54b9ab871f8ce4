#pragma once

#include "base/handle.h"

namespace corvanth {

class Node;
class RenderNode;

// The bobbing arrow of a row or cell that has something to raise, made the first time it shows.
// It stands in the row's "img_canup_place", moved across by `x_offset`.
class CanUpMark {
 public:
  void Set(RenderNode& row, bool shown, float x_offset = 0);

 private:
  Handle<Node> mark_;
};

}  // namespace corvanth
