#pragma once

#include "base/token.h"
#include "engine/input/touch.h"

namespace corvanth {

class Scene;
class SceneObj;

// Turns touches on the world into a choice of target, a walk or a swipe.
class SceneTouch {
 public:
  explicit SceneTouch(Scene& scene);

 private:
  void OnTouchEnded(const Touch& touch);
  void TapObject(SceneObj& object);
  void TapGround(Vec2 point);

  Scene& scene_;
  double touch_began_time_ = 0;
  Scope scope_;
};

}  // namespace corvanth
