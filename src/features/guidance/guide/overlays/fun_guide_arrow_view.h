#pragma once

#include <optional>
#include <string_view>

#include "engine/nodes/sprite.h"

namespace corvanth {

// Where an arrow points.
enum class GuideArrowDir { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

// "up", "down_right" ...
std::optional<GuideArrowDir> ParseGuideArrowDir(std::string_view name);

// The guide girl's arrow stands a little differently beside its target from the mask's.
enum class GuideArrowStyle { kMask, kGirl };

// An arrow that swings to and from a target. Its picture points down.
class FunGuideArrowView : public Sprite {
 public:
  FunGuideArrowView(std::string_view picture, GuideArrowStyle style)
      : Sprite(picture), style_(style) {}

  // The target is in the parent's space.
  void UpdateArrowView(const Rect& target, GuideArrowDir direction);
  // The side of the target on which it stands: each part is -1, 0 or 1.
  Vec2 Side() const { return side_; }
  // The far end of its swing.
  Vec2 Tail() const { return tail_; }
  // Where its point reaches when the swing brings it back.
  Vec2 Tip() const { return tip_; }

 private:
  GuideArrowStyle style_;
  Vec2 side_;
  Vec2 tail_;
  Vec2 tip_;
};

}  // namespace corvanth
