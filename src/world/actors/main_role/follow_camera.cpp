#include "world/actors/main_role/follow_camera.h"

#include "engine/stage/game_scene.h"
#include "ui/render_unit.h"
#include "world/scene/game_map_helper.h"

namespace corvanth {
namespace {

constexpr Vec2 kSlack{60, 45};

}  // namespace

// Past the box the centre moves as far as the role did, so the role keeps its place on the screen,
// after a jump across the scene too. Both points start at the origin: the first frame centres it.
void FollowCamera::Follow(Vec2 position, double flying_height) {
  const Vec2 last = std::exchange(last_real_pos_, position);
  if (last == position) return;
  const Vec2 offset = position - view_cneter_pos_;
  if (std::abs(offset.x) <= kSlack.x && std::abs(offset.y) <= kSlack.y) return;
  view_cneter_pos_ += position - last;
  Apply(flying_height);
}

// Wherever the role walks inside the box, its fight stays in the room that the interface leaves
// free, at the map's edges too.
// The plain rule places the camera during the climb and the descent of a flight without the
// scene's offset, which the walking follow adds; the view would then drop by the offset as a flight
// began and spring back when it ended. Every placement here takes the offset.
void FollowCamera::Apply(double flying_height) const {
  const double lift = std::round(flying_height) + COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y;
  const Vec2 feet = view_cneter_pos_ + Vec2{0, std::round(flying_height)};
  const Size reach{kFight.width + 2 * kSlack.x, kFight.height + 2 * kSlack.y};
  HandleRenderUnit().GetCoreScene().SetKeptArea(Rect{feet + kFight.Corner() - kSlack, reach});
  HandleGameMapHandler().setViewCenterPoint(view_cneter_pos_ + Vec2{0, lift});
}

}  // namespace corvanth
