/*
 * Shows a picture fitted to the node's content size, and tells whether a point falls on a visible
 * pixel. PictureFrame and Slice settle where the picture lies and whether it is nine-sliced; Draw
 * and IsOpaqueAt both go by them, so hits match what is shown. A new picture applies the fit
 * again, since a natural fit takes its size from it.
 */
#include "engine/nodes/sprite.h"

#include <algorithm>

#include "engine/graphics/canvas.h"
#include "engine/resources/resource_mgr.h"

namespace corvanth {

Sprite::Sprite(std::string_view path) {
  SetAnchor(kAnchorCenter);
  SetPicture(path);
}

Sprite::Sprite(std::string_view path, Size size) : Sprite(path) {
  SetFit(Fit::kStretch);
  SetContentSize(size);
}

void Sprite::SetPicture(std::string_view path) {
  // Copied first, because the path may be a view of path_ itself, which the other overload clears.
  std::string kept(path);
  SetPicture(path.empty() ? nullptr : ResourceMgr::Instance().GetPicture(path));
  path_ = std::move(kept);
}

void Sprite::SetPicture(std::shared_ptr<const Picture> picture) {
  path_.clear();
  picture_ = std::move(picture);
  SetFit(fit_);
}

Size Sprite::PictureSize() const { return picture_ ? picture_->size : Size(); }

void Sprite::SetFit(Fit fit) {
  fit_ = fit;
  if (fit == Fit::kNatural) SetContentSize(PictureSize());
}

Rect Sprite::PictureFrame() const {
  if (fit_ == Fit::kNatural || fit_ == Fit::kStretch) return LocalBounds();
  // A 100 by 50 picture in 200 by 200 gives 2 across and 4 up: contained it is 200 by 100,
  // covering it is 400 by 200.
  const float across = ContentSize().width / picture_->size.width;
  const float up = ContentSize().height / picture_->size.height;
  const Size size =
      picture_->size * (fit_ == Fit::kContain ? std::min(across, up) : std::max(across, up));
  return {ContentSize().Center() - size.Center(), size};
}

std::optional<Insets> Sprite::Slice() const {
  if (fit_ == Fit::kContain || fit_ == Fit::kCover || ContentSize() == picture_->size) return {};
  return slice_ ? slice_ : picture_->slice;
}

Vec2 Sprite::ToPicture(Vec2 local) const {
  const Rect frame = PictureFrame();
  const Insets slice = Slice().value_or(Insets{});
  // Borders keep their size and only the middle is scaled. With 100 shown, 40 of its own and
  // borders of 10, a point at 50 maps to 10 + 40 * 20 / 80 = 20, and one at 95 maps to 35.
  const auto along = [](float at, float shown, float own, float low, float high) {
    if (at <= low) return at;
    if (at >= shown - high) return own - (shown - at);
    return low + (at - low) * (own - low - high) / (shown - low - high);
  };
  return {along(local.x - frame.x, frame.width, picture_->size.width, slice.left, slice.right),
          along(local.y - frame.y, frame.height, picture_->size.height, slice.bottom, slice.top)};
}

bool Sprite::IsOpaqueAt(Vec2 local) const {
  if (PictureSize().Empty() || !LocalBounds().Contains(local)) return false;
  if (FlipX()) local.x = ContentSize().width - local.x;
  if (FlipY()) local.y = ContentSize().height - local.y;
  return picture_->IsOpaqueAt(ToPicture(local));
}

void Sprite::Draw(Canvas& canvas) const {
  if (PictureSize().Empty() || ContentSize().Empty()) return;
  const Paint paint{.blend = blend_};
  if (const std::optional<Insets> slice = Slice()) {
    canvas.DrawNineSlice(*picture_, LocalBounds(), *slice, paint);
  } else if (fit_ == Fit::kCover) {
    // The content size in the picture's own units: 200 shown from a frame 400 wide and a picture
    // 100 wide makes 50.
    const Size shown = ContentSize() * (picture_->size.width / PictureFrame().width);
    canvas.DrawPicturePart(*picture_, {picture_->size.Center() - shown.Center(), shown},
                           LocalBounds(), paint);
  } else {
    canvas.DrawPicture(*picture_, PictureFrame(), paint);
  }
}

}  // namespace corvanth
