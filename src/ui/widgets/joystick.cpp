#include "ui/widgets/joystick.h"

namespace corvanth {
namespace {

// Both as shares of the radius.
constexpr float kDeadZone = 0.15F;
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

  const Vec2 direction = push.Length() > Radius() * kDeadZone ? push.Normalized() : Vec2{};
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
