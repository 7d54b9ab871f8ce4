/*
 * Draws a share of a sprite's picture, either as a sweep of wedges or as the whole sprite under a
 * clip. Both ways rely on SetPercent, which keeps the share from 0 to 100.
 */
#include "engine/nodes/progress_sprite.h"

#include <algorithm>
#include <array>

#include "base/maths.h"
#include "engine/graphics/canvas.h"

namespace corvanth {

void ProgressSprite::SetPercent(double percent) {
  // NaN fails the comparison and becomes 0.
  percent_ = percent > 0 ? std::min(percent, 100.0) : 0;
}

void ProgressSprite::Draw(Canvas& canvas) const {
  if (PictureSize().Empty() || percent_ == 0) return;
  if (kind_ == Kind::kRadial) return DrawSweep(canvas);
  DrawBar(canvas);
}

// A fan of wedges of at most a quarter turn, each reaching well past the picture's corners.
void ProgressSprite::DrawSweep(Canvas& canvas) const {
  const Vec2 center = ContentSize().Center();
  const auto rim = [&](double percent) {
    const double turned = 2 * kPi * percent / 100;
    return center +
           Vec2::FromAngle(kPi / 2 + (reverse_ ? turned : -turned)) * (2 * center.Length());
  };
  // At 60 percent the wedges run from 0 to 25, 25 to 50 and 50 to 60.
  for (int from = 0; from < percent_; from += 25) {
    const std::array wedge{center, rim(from), rim(std::min(from + 25.0, percent_))};
    canvas.DrawPictureInside(*GetPicture(), PictureFrame(), wedge);
  }
}

void ProgressSprite::DrawBar(Canvas& canvas) const {
  Rect shown = LocalBounds();
  const bool across = kind_ == Kind::kHorizontal;
  float& length = across ? shown.width : shown.height;
  // A bar 200 wide at 30 percent hides 140; reversed, its shown 60 start at 140.
  const auto hidden = static_cast<float>(length * (1 - percent_ / 100));
  length -= hidden;
  if (reverse_) (across ? shown.x : shown.y) = hidden;
  canvas.ClipTo(shown);
  Sprite::Draw(canvas);
}

}  // namespace corvanth
