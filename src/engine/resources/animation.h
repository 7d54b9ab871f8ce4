#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "base/token.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/picture.h"

namespace corvanth {

class ContentRoot;
class Skin;
struct AnimPath;

// The frames of one animation. There is at least one.
struct Animation {
  std::vector<std::shared_ptr<const Picture>> frames;
  Vec2 anchor{0.5, 0.5};
  Blend blend = Blend::kNormal;
  mutable std::vector<Token> painting;  // By frame: the work under way in the background.
  // The top of what the first frame shows, once it was painted: its pixels may go past the
  // pictures' budget, and a figure that starts it again needs its height, not its pixels.
  mutable std::optional<float> first_top;

  // Where a frame lies when its anchor is at the origin.
  Vec2 Corner(const Picture& frame) const {
    return {-anchor.x * frame.size.width, -anchor.y * frame.size.height};
  }
  // Keeps the top of the first frame's painting, unless it is known or there are no pixels.
  void NoteFirstTop(const Painting& first_painting) const {
    if (first_top || !first_painting.image) return;
    first_top = Corner(*frames.front()).y + first_painting.Bounds().Top();
  }
};

bool HasAnimationFile(const ContentRoot& content, const AnimPath& path);
// The atlas's frames whose names are the animation's name and a number, in that number's order.
Result<Animation> ReadAnimation(const ContentRoot& content, const AnimPath& path);
Result<Animation> SkinnedAnimation(const Skin& skin, const AnimPath& path);

}  // namespace corvanth
