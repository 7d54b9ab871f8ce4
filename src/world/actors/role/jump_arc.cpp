/*
 * Computes a jump's height and speed under constant gravity: Launch sets the starting speed, and
 * Advance moves the jump on by the elapsed time.
 */
#include "world/actors/role/jump_arc.h"

#include <algorithm>
#include <cmath>

namespace corvanth {
namespace {

constexpr double kGravity = 1800;

}  // namespace

void JumpArc::Launch(double rise) {
  jumping_process = JUMPING_PROCESS_TYPE::JUMPING_UP;
  jump_aspeed = kGravity;
  // The speed that just reaches the rise: 100 pixels need the root of 2 * 1800 * 100, which is 600
  // pixels a second.
  jump_speed = std::sqrt(2 * kGravity * std::max(0.0, rise));
}

void JumpArc::Advance(double elapsed) {
  // Uses the average speed over the step, so the curve does not depend on the frame rate: 600 over
  // 0.1 seconds climbs 51 pixels.
  const double climb = (jump_speed - jump_aspeed * elapsed / 2) * elapsed;
  jumping_height = std::max(0.0, jumping_height + climb);
  jump_speed -= jump_aspeed * elapsed;
  if (jump_speed <= 0) jumping_process = JUMPING_PROCESS_TYPE::JUMPING_DOWN;
}

double JumpArc::TimeToLand() const {
  // Before the first launch there is no pull, and the division below would fail.
  if (jump_aspeed <= 0) return 0;
  const double landing_speed =
      std::sqrt(jump_speed * jump_speed + 2 * jump_aspeed * jumping_height);
  // From the ground at 600, this gives 1200 / 1800, about 0.67 seconds.
  return (jump_speed + landing_speed) / jump_aspeed;
}

}  // namespace corvanth
