#pragma once

#include <span>

#include "base/geometry.h"
#include "engine/graphics/bitmap.h"

// Lays bitmaps over each other and finishes them. Lengths are pixels, and y points down.

namespace corvanth {

enum class BlendMode {
  kNormal,
  kAdd,    // As light.
  kAtop,   // Only where the target has something already.
  kErase,  // Cuts the source's shape out of the target.
};

// Whole pixels, from the top-left corner.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  PixelBox Expanded(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

void Composite(Bitmap& target, const Bitmap& source, int x, int y, float opacity = 1,
               BlendMode mode = BlendMode::kNormal);
// `place` maps the source's pixels to the target's. Resize first to shrink by more than half.
void Composite(Bitmap& target, const Bitmap& source, const Transform& place, float opacity = 1,
               BlendMode mode = BlendMode::kNormal);

// The pixels of `bitmap` that `area` touches.
PixelBox PixelsUnder(const Rect& area, const Bitmap& bitmap);
// The smallest box round all that is not transparent.
PixelBox VisibleBox(const Bitmap& bitmap);
// The box may reach beyond the source.
Bitmap Crop(const Bitmap& source, PixelBox box);

enum class GradientShape { kDown, kAcross, kRadial };

// Multiplies by a colour, or by evenly spaced colours.
void Tint(Bitmap& bitmap, Color color);
void Tint(Bitmap& bitmap, std::span<const Color> stops, GradientShape shape);
// Replaces the colours by shades of one, keeping light and dark.
void Recolor(Bitmap& bitmap, Color color);
// Keeps what `mask`, of the same size, covers.
void Mask(Bitmap& bitmap, const Bitmap& mask);

// None of these grows the bitmap: leave a margin for what spreads.
void Blur(Bitmap& bitmap, float radius);
// Raises the shape, lit from the upper left; a negative strength sinks it.
void Bevel(Bitmap& bitmap, float depth, float strength);
void AddInnerGlow(Bitmap& bitmap, Color color, float radius, Vec2 offset = {});
void AddOutline(Bitmap& bitmap, Color color, float width);
// A blurred copy of the shape behind it. A gain above 1 thickens it into a glow.
void AddShadow(Bitmap& bitmap, Color color, float radius, Vec2 offset = {}, float gain = 1);

}  // namespace corvanth
