#include "features/guidance/guide/overlays/fun_guide_arrow_view.h"

#include <algorithm>
#include <array>

#include "engine/actions/actions.h"

namespace corvanth {
namespace {

constexpr float kSwing = 30;
constexpr double kSwingSeconds = 1;
// Beyond half its width, an arrow left of its target keeps this far off, one right of it more.
constexpr float kGapLeft = 10;
constexpr float kGapRight = 30;

// Where the arrow's centre stands across the target, and along it.
enum class Across { kLeftOf, kLeftFlush, kCentred, kRightOf };
enum class Along { kBelow, kMiddle, kAbove };

struct ArrowPose {
  std::string_view name;
  float rotation = 0;
  Across across = Across::kCentred;
  Along along = Along::kMiddle;
  Vec2 side;  // Toward its swing: each part -1, 0 or 1.
};

// In the order of GuideArrowDir.
constexpr std::array<ArrowPose, 8> kPoses{{
    {"up", 180, Across::kCentred, Along::kBelow, {0, -1}},
    {"up_right", -135, Across::kLeftOf, Along::kBelow, {-1, -1}},
    {"right", -90, Across::kLeftOf, Along::kMiddle, {-1, 0}},
    {"down_right", -45, Across::kLeftFlush, Along::kAbove, {-1, 1}},
    {"down", 0, Across::kCentred, Along::kAbove, {0, 1}},
    {"down_left", 45, Across::kRightOf, Along::kAbove, {1, 1}},
    {"left", 90, Across::kRightOf, Along::kMiddle, {1, 0}},
    {"up_left", 135, Across::kRightOf, Along::kBelow, {1, -1}},
}};

// From the target's bottom-left corner, by the picture's own, unturned size.
Vec2 OffsetFromCorner(const ArrowPose& pose, Size target, Size arrow) {
  const float x = [&] {
    switch (pose.across) {
      case Across::kLeftOf:
        return -arrow.width / 2 - kGapLeft;
      case Across::kLeftFlush:
        return -arrow.width / 2;
      case Across::kCentred:
        return target.width / 2;
      case Across::kRightOf:
        return target.width + arrow.width / 2 + kGapRight;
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
  return {x, y};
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
  const Vec2 rest = target.Corner() + OffsetFromCorner(pose, target.GetSize(), ContentSize());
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
