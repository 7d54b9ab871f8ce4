#include "features/guidance/guide/overlays/fun_guide_arrow_view.h"

#include <algorithm>
#include <array>

#include "engine/actions/actions.h"

namespace corvanth {
namespace {

constexpr float kSwing = 30;
constexpr double kSwingSeconds = 1;

struct ArrowPose {
  std::string_view name;
  float rotation = 0;
  Vec2 side;
};

// In the order of GuideArrowDir.
constexpr std::array<ArrowPose, 8> kPoses{{{"up", 180, {0, -1}},
                                           {"up_right", -135, {-1, -1}},
                                           {"right", -90, {-1, 0}},
                                           {"down_right", -45, {-1, 1}},
                                           {"down", 0, {0, 1}},
                                           {"down_left", 45, {1, 1}},
                                           {"left", 90, {1, 0}},
                                           {"up_left", 135, {1, -1}}}};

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
  const Vec2 tip = target.Center() + Vec2{side_.x * target.width, side_.y * target.height} / 2;
  const Vec2 half_length = side_.Normalized() * (ContentSize().height / 2);
  const Vec2 rest = tip + half_length;
  const Vec2 away = rest + side_ * kSwing;
  tail_ = away + half_length;
  SetRotation(pose.rotation);
  SetPosition(rest);
  StopAllActions();
  RunAction(RepeatForever(Sequence({MoveTo(kSwingSeconds, away), MoveTo(kSwingSeconds, rest)})));
}

}  // namespace corvanth
