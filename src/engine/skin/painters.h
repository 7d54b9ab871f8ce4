#pragma once

#include <string_view>

#include "base/content.h"
#include "engine/graphics/bitmap.h"

namespace corvanth {

// Code that draws a layer: {"painter": "name", "args": {...}}. Texts among the arguments have
// their braces filled in. The size is in pixels. It is called from any thread.
using SkinPainter = Result<Bitmap> (*)(const ContentRoot& content, const Json& args, int width,
                                       int height);

// Null for an unknown name.
SkinPainter FindSkinPainter(std::string_view name);

}  // namespace corvanth
