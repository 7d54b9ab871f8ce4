#pragma once

#include <string_view>

#include "engine/nodes/node.h"

namespace corvanth {

// Short notices over the scene, below the role, where no control of the HUD stands. They share one
// line: a new notice replaces the one still showing.
class SceneText {
 public:
  void EnterSafe();
  void LeaveSafe();
  void EnterFight();
  void LeaveFight();

 private:
  Handle<Node> notice_;
};

}  // namespace corvanth
