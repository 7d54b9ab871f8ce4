#include "world/actors/main_role/follow_camera.h"

#include "world/scene/game_map_helper.h"

namespace corvanth {
namespace {

constexpr Vec2 kSlack{60, 45};
constexpr float kTeleportDistance = 450;  // Further than any one step.

}  // namespace

void FollowCamera::Follow(Vec2 position, double flying_height) {
  const std::optional<Vec2> last = std::exchange(last_real_pos_, position);
  if (last == position) return;
  const Vec2 offset = position - view_cneter_pos_;
  if (!last || Distance(*last, position) >= kTeleportDistance) {
    view_cneter_pos_ = position;
  } else if (std::abs(offset.x) > kSlack.x || std::abs(offset.y) > kSlack.y) {
    view_cneter_pos_ += position - *last;
  } else {
    return;
  }
  Apply(flying_height);
}

void FollowCamera::Apply(double flying_height) const {
  const double lift = std::round(flying_height) + COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y;
  HandleGameMapHandler().setViewCenterPoint(view_cneter_pos_ + Vec2{0, lift});
}

}  // namespace corvanth
