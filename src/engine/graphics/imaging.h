#pragma once

#include <filesystem>
#include <mutex>
#include <string_view>

#include "base/geometry.h"
#include "base/result.h"
#include "engine/graphics/bitmap.h"

// Turns files, drawings and texts into bitmaps. Everything here is safe on any thread.

namespace corvanth {

inline constexpr const char* kTextFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* kEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
inline constexpr int kMaxImageSide = 8192;

// All fonts share one library object: hold this to start or stop it and to open or close a font.
std::mutex& FontLibraryMutex();

// PNG or JPEG. A picture wider or higher than `max_side` is refused before it is unpacked.
Result<Bitmap> DecodeImage(std::string_view bytes, int max_side = kMaxImageSide);
// Makes missing folders.
Result<> SavePng(const Bitmap& bitmap, const std::filesystem::path& path);

// Stretches the drawing's viewBox (or its width and height) over the bitmap. Shapes, paths, groups
// and gradients are understood; give gradient coordinates in percent.
Result<Bitmap> RasterizeSvg(std::string_view svg, int width, int height);
// Stretches `view`, whose y axis points down, of bare SVG elements over the bitmap.
Result<Bitmap> RasterizeSvgElements(std::string_view elements, Rect view, int width, int height);
// In colour, at the font's only size: 136 by 128 pixels.
Result<Bitmap> RasterizeEmoji(std::string_view emoji);
// One line in white, a whole line high.
Result<Bitmap> RasterizeCaption(std::string_view text, int pixel_size, bool bold = false);

// Smooth in both directions; the colour of transparent pixels does not bleed in.
Bitmap Resize(const Bitmap& source, int width, int height);

}  // namespace corvanth
