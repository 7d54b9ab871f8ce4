/*
 * Maps a whole number to a thumb's place on a track and back. HandleTouch turns the finger's x
 * into a value for SetValue, which clamps it and lays out the sprites through OnResize. Only a
 * touch that changes the value runs the callback.
 */
#include "ui/widgets/slider.h"

#include "base/maths.h"

namespace corvanth {
namespace {

constexpr float kTrackHeight = 14;

}  // namespace

Slider::Slider(const WidgetStyle& style)
    : track_(&Add<Sprite>(style.picture.value, Size{})),
      fill_(&Add<Sprite>(style.picture_on.value, Size{})),
      thumb_(&Add<Sprite>(style.icon.value)) {
  SetAnchor(kAnchorCenter);
  SetTouchEnabled(true);
  SetContentSize(style.SizeOr(track_->PictureSize()));
}

void Slider::SetRange(int least, int most) {
  least_ = least;
  most_ = std::max(least, most);
  SetValue(value_);
}

void Slider::SetValue(int value) {
  value_ = std::clamp(value, least_, most_);
  OnResize();
}

bool Slider::HandleTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::kCancelled) return true;
  const Rect track = Track();
  const double share = Ratio(ConvertFromScreen(touch.location).x - track.x, track.width);
  const int before = value_;
  // 124 points into a track of 200 is a share of 0.62, which over 0 to 10 gives 6.
  SetValue(RoundToInt(least_ + share * (static_cast<double>(most_) - least_)));
  if (const auto on_change = on_change_; on_change && value_ != before) on_change(value_);
  return true;
}

Rect Slider::Track() const {
  const Size size = ContentSize();
  const float thumb = thumb_->ContentSize().width;
  // Inset by half a thumb at both ends, so the thumb's centre can reach them.
  return {thumb / 2, (size.height - kTrackHeight) / 2, size.width - thumb, kTrackHeight};
}

void Slider::OnResize() {
  const Rect track = Track();
  // As doubles, the differences can't overflow, even over the whole range of int.
  const double least = least_;
  const double filled = track.width * Ratio(value_ - least, most_ - least);
  track_->SetFrame(track);
  fill_->SetFrame({track.x, track.y, filled, track.height});
  fill_->SetVisible(filled > 0);
  thumb_->SetPosition({track.x + filled, track.Center().y});
}

}  // namespace corvanth
