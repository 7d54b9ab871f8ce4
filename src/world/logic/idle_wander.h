#pragma once

#include "base/geometry.h"

namespace corvanth {

class BaseSceneLogic;

// For arenas where players seek each other out: a role in automatic battle that stands idle
// walks off to a random open point of the scene, asked at most once every two seconds.
class IdleWander {
 public:
  static constexpr double kCheckSeconds = 2;

  // After the logic's own update, with the frame time.
  void Update(BaseSceneLogic& logic, double now);
  double LastCheckTime() const { return last_check_time_; }

 private:
  double last_check_time_ = 0;
};

}  // namespace corvanth
