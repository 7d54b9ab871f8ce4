#pragma once

#include "base/geometry.h"
#include "engine/nodes/sprite.h"

namespace corvanth {

// Stretches a picture over the sprite's size only inside `middle`, a rectangle of the picture's
// points measured from its top-left corner: the edges and corners around it keep their size.
inline void StretchInside(Sprite& sprite, const Rect& middle) {
  const Size picture = sprite.PictureSize();
  sprite.SetFit(Sprite::Fit::kStretch);
  sprite.SetSlice({.left = middle.x,
                   .top = middle.y,
                   .right = picture.width - middle.x - middle.width,
                   .bottom = picture.height - middle.y - middle.height});
}

}  // namespace corvanth
