/*
 * Moves a fish's node step by step inside a rectangle, turning it at the sides. The node starts
 * out owned here and passes to the pond through TakeView; a handle keeps reaching it afterwards,
 * and updates stop once it is gone.
 */
#include "features/common/fish.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/animate_sprite.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr double kFrameSeconds = 0.12;
// Vertical drift: how far and how fast.
constexpr double kDriftPixels = 6;
constexpr double kDriftPerSecond = 1.3;

}  // namespace

Fish::Fish(int fish_type) : owned_(std::make_unique<Node>()), view_(*owned_) {
  const int type = fish_type >= 1 && fish_type <= kTypes ? fish_type : 1;
  body_ = owned_->Add<AnimateSprite>(ResPath::GetFishAnimPath(type),
                                     AnimOptions{.frame_interval = kFrameSeconds});
  // Types start at different points of the drift wave, so they do not bob in step.
  drift_phase_ = type;
}

Fish::~Fish() {
  // Once the view was taken, it has to be removed from its parent; until then owned_ deletes it.
  if (Node* view = view_.Get(); view != nullptr && !owned_) view->RemoveFromParent();
}

std::unique_ptr<Node> Fish::TakeView() { return std::move(owned_); }

void Fish::SetScale(float scale) {
  scale_ = scale;
  Face();
}

void Fish::Born(Vec2 position, int heading, const Rect& area) {
  position_ = position;
  heading_ = heading < 0 ? -1 : 1;
  area_ = area;
  if (Node* view = view_.Get()) view->SetPosition(position_);
  Face();
}

// The pictures face right; a fish heading left is mirrored.
void Fish::Face() {
  if (Node* view = view_.Get()) view->SetScale(Vec2{scale_ * heading_, scale_});
}

void Fish::Update(double now, double elapsed) {
  Node* view = view_.Get();
  if (view == nullptr) return;
  position_.x += static_cast<float>(heading_ * speed_ * elapsed);
  const float left = area_.x;
  const float right = area_.x + area_.width;
  // In an area from 0 to 100, a step to 104 is put back to 100 and the heading flips, so the next
  // step leads inwards.
  if (position_.x < left || position_.x > right) {
    position_.x = std::clamp(position_.x, left, right);
    heading_ = -heading_;
    Face();
  }
  const double drift = kDriftPixels * std::sin(now * kDriftPerSecond + drift_phase_);
  const float bottom = area_.y;
  const float top = area_.y + area_.height;
  // std::clamp needs its upper bound to be no less than the lower, hence the max for a negative
  // height.
  position_.y = std::clamp(position_.y, bottom, std::max(bottom, top));
  // The drift goes into the drawn position only, so it never adds up in position_.
  view->SetPosition({position_.x, position_.y + static_cast<float>(drift)});
}

}  // namespace corvanth
