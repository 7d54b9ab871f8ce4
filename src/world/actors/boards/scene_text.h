#pragma once

#include <string_view>

#include "engine/nodes/node.h"

namespace corvanth {

// Short notices over the scene. Each replaces its opposite, if that is still showing.
class SceneText {
 public:
  void EnterSafe();
  void LeaveSafe();
  void EnterFight();
  void LeaveFight();

 private:
  Handle<Node> safe_notice_;
  Handle<Node> fight_notice_;
};

}  // namespace corvanth
