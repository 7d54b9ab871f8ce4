#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/skin/term.h"

// What is done to a layer once its shape is drawn. `density` is pixels per point.

namespace corvanth {

bool IsColouringKey(std::string_view key);
bool IsFinishKey(std::string_view key);

// recolor, fill, across and radial.
void ApplyColouring(Bitmap& bitmap, const SkinTerm& layer);
// How far the finishes reach beyond the shape, in pixels.
int FinishMargin(const SkinTerm& layer, float density);
// bevel, inner, outline, blur, glow and shadow, in that order.
void ApplyFinishes(Bitmap& bitmap, const SkinTerm& layer, float density);

}  // namespace corvanth
