#pragma once

#include "base/geometry.h"
#include "engine/graphics/bitmap.h"

// White shapes and textures made by arithmetic, ready to be tinted. Lengths are pixels.

namespace corvanth {

// Only a rim that wide when `line` is above 0.
Bitmap PaintRoundedBox(int width, int height, float radius, float line);
// A spot that fades to nothing at the edges; a higher `focus` makes its core smaller.
Bitmap PaintLight(int width, int height, float focus);
// Clouds of opacity whose largest blotches measure about `cell`.
Bitmap PaintNoise(int width, int height, Vec2 cell, int seed);
// A range with about that many peaks, shaded in greys, standing on the bottom edge.
Bitmap PaintMountains(int width, int height, float peaks, int seed);

}  // namespace corvanth
