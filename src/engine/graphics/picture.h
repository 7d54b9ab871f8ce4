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
  // A frame whose opaque parts lie apart, such as a figure and the blade it raises, is kept as
  // two pieces, each trimmed, which share no pixel: this one is the second, null for most.
  std::shared_ptr<const Image> other;
  Rect other_area;

  // What both pieces cover.
  Rect Bounds() const { return other ? area.Union(other_area) : area; }
  size_t Bytes() const;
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
// The same, cut in two along a row or a column where the two pieces hold much less clear space than
// the one would: the frames of a figure's animations, which fill the memory of a crowd.
Painting SplitTrimmedPainting(const Bitmap& bitmap, Size size, float density);

}  // namespace corvanth
