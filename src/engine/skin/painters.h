#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/content.h"
#include "engine/graphics/bitmap.h"

namespace corvanth {

// Code that draws a layer: {"painter": "name", "args": {...}}. Texts among the arguments have
// their braces filled in. The size is in pixels. It is called from any thread.
using SkinPainter = std::function<Result<Bitmap>(const Json& args, int width, int height)>;
using SkinPainters = std::map<std::string, SkinPainter>;

// One set for each Skin. `content` outlives them.
SkinPainters MakeSkinPainters(const ContentRoot& content);

}  // namespace corvanth
