#pragma once

#include "base/handle.h"
#include "base/token.h"

namespace corvanth {

class Node;

// Paints the map's blocked tiles red, a few rows a frame, until the scene changes.
class BlockOverlay {
 public:
  BlockOverlay();
  ~BlockOverlay() { Remove(); }

  void Toggle();

 private:
  void Remove();

  Handle<Node> block_show_node_;
  Scope scope_;
};

}  // namespace corvanth
