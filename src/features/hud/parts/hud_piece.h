#pragma once

#include "engine/nodes/node.h"

namespace corvanth {

// A direct child of the HUD's root. It is kept as large as the screen, and takes no taps itself.
class HudPiece : public Node {
 public:
  // Shows and hides what it holds, by the rules of MainuiData.
  virtual void Refresh() {}
  // The world is ready, and the role's record is filled.
  virtual void OpenCallback() {}

 protected:
  // Fades when the node can be seen; otherwise it just switches.
  static void FadeShown(Node& node, bool shown);
};

}  // namespace corvanth
