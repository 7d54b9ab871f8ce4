#include "engine/stage/game_scene.h"

#include <algorithm>
#include <cmath>

#include "base/maths.h"

namespace corvanth {
namespace {

constexpr float kMinCameraScale = 0.05F;
// Swings a second on each axis. They differ, so that the shake does not run along one line.
constexpr Vec2 kShakeRate{17, 23};

// A render group that is seen through the camera.
class WorldGroup : public Node {
 public:
  explicit WorldGroup(const GameScene& scene) : scene_(scene) {}

  Transform ToParent() const override { return scene_.Camera() * Node::ToParent(); }

 private:
  const GameScene& scene_;
};

float KeepInside(float center, float view, float world) {
  if (world <= 0) return center;
  return view >= world ? world / 2 : std::clamp(center, view / 2, world - view / 2);
}

// From `inside`, the centre nearest to it that puts the span from `low` to `high` between
// `room_low` and `room_high`, measured from the screen's middle; but no farther than `wanted`.
float StepToRoom(float inside, float wanted, float low, float high, float room_low, float room_high,
                 float scale) {
  const float least = high - room_high / scale;
  const float most = low - room_low / scale;
  if (least > most) return inside;  // The room is too small for it.
  return std::clamp(std::clamp(inside, least, most), std::min(inside, wanted),
                    std::max(inside, wanted));
}

}  // namespace

Node& GameScene::RenderGroup(int group) {
  if (Node* known = FindRenderGroup(group)) return *known;
  if (group < GRQ_UI) return AddChild(std::make_unique<WorldGroup>(*this), group, group);
  return AddChild(std::make_unique<Node>(), group, group);
}

Vec2 GameScene::ViewCenter() const { return PastEdgesToRoom(InsideWorld(wanted_center_)); }

Vec2 GameScene::PastEdgesToRoom(Vec2 inside) const {
  if (!kept_area_ || free_room_.Empty()) return inside;
  const Rect& kept = *kept_area_;
  const Vec2 middle = ContentSize().Center();
  const Rect room{free_room_.Corner() - middle, free_room_.GetSize()};
  return {StepToRoom(inside.x, wanted_center_.x, kept.x, kept.Right(), room.x, room.Right(),
                     camera_scale_),
          StepToRoom(inside.y, wanted_center_.y, kept.y, kept.Top(), room.y, room.Top(),
                     camera_scale_)};
}

Vec2 GameScene::InsideWorld(Vec2 center) const {
  const Size view = ContentSize() * (1 / camera_scale_);
  return {KeepInside(center.x, view.width, world_size_.width),
          KeepInside(center.y, view.height, world_size_.height)};
}

void GameScene::SetCameraScale(float scale) { camera_scale_ = std::max(kMinCameraScale, scale); }

void GameScene::Shake(double seconds, float strength) {
  shake_seconds_ = shake_left_ = seconds;
  shake_strength_ = strength;
}

void GameScene::Update(double elapsed) { shake_left_ = std::max(0.0, shake_left_ - elapsed); }

Vec2 GameScene::ShakeOffset() const {
  if (shake_left_ <= 0) return {};
  const Vec2 phase = kShakeRate * (2 * kPi * (shake_seconds_ - shake_left_));
  return Vec2(std::sin(phase.x), std::sin(phase.y)) *
         (shake_strength_ * shake_left_ / shake_seconds_);
}

Transform GameScene::Camera() const {
  // A camera that has stepped past the world's edges is held by them no longer, shaking too.
  const Vec2 steady = ViewCenter();
  const Vec2 shaken = steady + ShakeOffset() / camera_scale_;
  const Vec2 center = steady == InsideWorld(steady) ? InsideWorld(shaken) : shaken;
  // Rounding the centre alone keeps whatever the camera follows on one pixel.
  const auto whole_pixels = [this](float points) {
    return std::round(points * density_) / density_;
  };
  const Vec2 middle = ContentSize().Center();
  return {.a = camera_scale_,
          .d = camera_scale_,
          .tx = whole_pixels(middle.x) - whole_pixels(center.x * camera_scale_),
          .ty = whole_pixels(middle.y) - whole_pixels(center.y * camera_scale_)};
}

}  // namespace corvanth
