#pragma once

#include <algorithm>
#include <vector>

#include "base/handle.h"
#include "engine/nodes/node.h"

namespace corvanth {

// The nodes that a lasting count-down holds over the middle of the screen, so that a passing
// notice that slides across can stand clear of them. A claim ends with its node.
class ScreenClaims {
 public:
  static void Claim(Node& node) {
    std::erase_if(Claims(), [](const Handle<Node>& claimed) { return !claimed; });
    Claims().emplace_back(node);
  }

  // How far down a notice of these bounds must move so that it keeps this gap from every claimed
  // node that is shown at its height: 0 when none stands there.
  static float DropToClear(const Rect& notice, float gap) {
    float drop = 0;
    for (const Handle<Node>& claimed : Claims()) {
      if (!claimed || !claimed->IsShown()) continue;
      const Rect held = claimed->BoundsOnScreen().Expanded(gap);
      if (held.y < notice.Top() && notice.y < held.Top())
        drop = std::max(drop, notice.Top() - held.y);
    }
    return drop;
  }

 private:
  static std::vector<Handle<Node>>& Claims() {
    static std::vector<Handle<Node>> claims;
    return claims;
  }
};

}  // namespace corvanth
