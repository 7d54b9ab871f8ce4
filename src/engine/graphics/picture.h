#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/geometry.h"
#include "engine/graphics/image.h"

namespace corvanth {

// A picture's pixels at one density.
struct Painting {
  std::shared_ptr<const Image> image;  // Null when there is nothing to see.
  Rect area;                           // The part of the picture that they cover, in points.
  float density = 0;
};

// Something to draw, measured in points. Its pixels are made when they are first needed.
struct Picture {
  // Gets the density. It may be called on any thread.
  using Painter = std::function<Painting(float density)>;

  // Shows a bitmap at `size` points, or else at a point for each pixel.
  static std::shared_ptr<Picture> FromBitmap(Bitmap bitmap, std::optional<Size> size = {});

  // Paints it now, unless it is already at least that fine.
  const Painting& Painted(float density) const;
  bool NeedsPainting(float density) const;
  // The density to paint at for a wanted one. Few are used, so that resizing seldom repaints.
  static float PaintingDensity(float wanted);
  // `point` is measured from the lower-left corner.
  bool IsOpaqueAt(Vec2 point) const;

  Size size;
  std::optional<Insets> slice;
  Painter painter;  // Absent where the pixels are fixed.
  mutable Painting painting;
};

// Drops the bitmap's transparent margins, which cost memory and drawing time.
Painting TrimmedPainting(const Bitmap& bitmap, Size size, float density);

}  // namespace corvanth
