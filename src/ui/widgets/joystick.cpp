#include "ui/widgets/joystick.h"

#include <cmath>

namespace corvanth {
namespace {

// Both as shares of the radius. A push steers once either of its two parts, across or up,
// reaches the dead zone's edge: the still area is a small square round the centre.
constexpr float kDeadZone = 0.1F;
constexpr float kThumbReach = 0.62F;

}  // namespace

Joystick::Joystick(const WidgetStyle& style)
    : base_(&Add<Sprite>(style.picture.value, Size{})), thumb_(&Add<Sprite>(style.icon.value)) {
  SetAnchor(kAnchorCenter);
  SetTouchEnabled(true);
  SetContentSize(style.SizeOr(base_->PictureSize()));
}

bool Joystick::HitTest(Vec2 local) const {
  return Distance(local, ContentSize().Center()) <= Radius();
}

bool Joystick::HandleTouch(const Touch& touch) {
  const bool down = touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kMoved;
  const Vec2 center = ContentSize().Center();
  const Vec2 push = down ? ConvertFromScreen(touch.location) - center : Vec2{};
  thumb_->SetPosition(center + push.Normalized() * std::min(push.Length(), Radius() * kThumbReach));

  const float still = Radius() * kDeadZone;
  const bool is_still = std::abs(push.x) < still && std::abs(push.y) < still;
  const Vec2 direction = is_still ? Vec2{} : push.Normalized();
  if (direction == direction_) return true;
  direction_ = direction;
  if (const auto on_steer = on_steer_) on_steer(direction);
  return true;
}

void Joystick::OnResize() {
  base_->SetFrame(LocalBounds());
  thumb_->SetPosition(ContentSize().Center());
}

}  // namespace corvanth
