#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/draw_list.h"

namespace corvanth {

// Draws a list over premultiplied pixels in software, as a graphics card would.
void Rasterize(const DrawList& list, Bitmap& target);

// Bilinear; `uv` runs from 0 to 1 from the top-left corner.
Color Sample(const Bitmap& bitmap, Vec2 uv);

}  // namespace corvanth
