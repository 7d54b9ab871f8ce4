#include "features/guidance/guide/overlays/fun_guide_arrow_view.h"

#include <algorithm>
#include <array>

#include "engine/actions/actions.h"

namespace corvanth {
namespace {

constexpr float kSwing = 30;
constexpr double kSwingSeconds = 1;

// Where the arrow's centre stands across the target, and along it, before its nudge.
enum class Across { kLeftOf, kCentred, kRightOf };
enum class Along { kBelow, kMiddle, kAbove };

struct ArrowPose {
  std::string_view name;
  float rotation = 0;
  Across across = Across::kCentred;
  Along along = Along::kMiddle;
  Vec2 side;  // Toward its swing: each part -1, 0 or 1.
  // Beyond the picture's half size: the mask's arrow keeps 10 off on the left and 30 on the
  // right; the girl's tucks its tail in toward her.
  Vec2 mask_nudge;
  Vec2 girl_nudge;
};

// In the order of GuideArrowDir.
constexpr std::array<ArrowPose, 8> kPoses{{
    {"up", 180, Across::kCentred, Along::kBelow, {0, -1}, {0, 0}, {0, 0}},
    {"up_right", -135, Across::kLeftOf, Along::kBelow, {-1, -1}, {-10, 0}, {30, 50}},
    {"right", -90, Across::kLeftOf, Along::kMiddle, {-1, 0}, {-10, 0}, {-10, 0}},
    {"down_right", -45, Across::kLeftOf, Along::kAbove, {-1, 1}, {0, 0}, {10, -40}},
    {"down", 0, Across::kCentred, Along::kAbove, {0, 1}, {0, 0}, {0, 0}},
    {"down_left", 45, Across::kRightOf, Along::kAbove, {1, 1}, {30, 0}, {-30, -50}},
    {"left", 90, Across::kRightOf, Along::kMiddle, {1, 0}, {30, 0}, {0, 0}},
    {"up_left", 135, Across::kRightOf, Along::kBelow, {1, -1}, {30, 0}, {-20, 30}},
}};

// From the target's bottom-left corner, by the picture's own, unturned size.
Vec2 OffsetFromCorner(const ArrowPose& pose, GuideArrowStyle style, Size target, Size arrow) {
  const float x = [&] {
    switch (pose.across) {
      case Across::kLeftOf:
        return -arrow.width / 2;
      case Across::kCentred:
        return target.width / 2;
      case Across::kRightOf:
        return target.width + arrow.width / 2;
    }
    return 0.0F;
  }();
  const float y = [&] {
    switch (pose.along) {
      case Along::kBelow:
        return -arrow.height / 2;
      case Along::kMiddle:
        return target.height / 2;
      case Along::kAbove:
        return target.height + arrow.height / 2;
    }
    return 0.0F;
  }();
  return Vec2{x, y} + (style == GuideArrowStyle::kGirl ? pose.girl_nudge : pose.mask_nudge);
}

}  // namespace

std::optional<GuideArrowDir> ParseGuideArrowDir(std::string_view name) {
  const auto pose = std::ranges::find(kPoses, name, &ArrowPose::name);
  if (pose == kPoses.end()) return std::nullopt;
  return static_cast<GuideArrowDir>(pose - kPoses.begin());
}

void FunGuideArrowView::UpdateArrowView(const Rect& target, GuideArrowDir direction) {
  using namespace actions;
  const ArrowPose& pose = kPoses[static_cast<size_t>(direction)];
  side_ = pose.side;
  const Vec2 rest =
      target.Corner() + OffsetFromCorner(pose, style_, target.GetSize(), ContentSize());
  const Vec2 away = rest + side_ * kSwing;
  const Vec2 half_length = side_.Normalized() * (ContentSize().height / 2);
  tail_ = away + half_length;
  tip_ = rest - half_length;
  SetRotation(pose.rotation);
  SetPosition(rest);
  StopAllActions();
  RunAction(RepeatForever(Sequence({MoveTo(kSwingSeconds, away), MoveTo(kSwingSeconds, rest)})));
}

}  // namespace corvanth
