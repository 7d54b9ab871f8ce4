#pragma once

#include <functional>
#include <mutex>
#include <unordered_map>

#include "base/content.h"
#include "engine/graphics/bitmap.h"
#include "engine/skin/painters.h"
#include "engine/skin/term.h"

namespace corvanth {

// The box that a layer fills.
struct SkinBox {
  Size points;
  int width = 0;  // In pixels.
  int height = 0;
  float density = 1;
};

// Draws the layers that hold no other layers, and keeps what is slow to make. Thread-safe.
class SkinStencils {
 public:
  explicit SkinStencils(ContentRoot content) : content_(std::move(content)) {}

  // Whether a layer's member of this name says what the layer shows.
  static bool IsKind(std::string_view key);
  // The result is centred on the box, but a caption may be smaller than it.
  Bitmap Draw(const SkinTerm& layer, const SkinBox& box);

 private:
  Bitmap Path(const SkinTerm& layer, const std::string& outline, const SkinBox& box);
  Bitmap Elements(const SkinTerm& layer, const std::string& elements, const SkinBox& box);
  Bitmap Svg(const SkinTerm& layer, const SkinBox& box);
  Bitmap Emoji(const std::string& emoji, const SkinBox& box);
  Bitmap Painted(const SkinTerm& layer, const SkinBox& box) const;
  std::string ArtFile(const std::string& name);
  Bitmap Cached(const std::string& key, const std::function<Result<Bitmap>()>& make);

  const ContentRoot content_;
  const SkinPainters painters_ = MakeSkinPainters(content_);
  std::mutex mutex_;
  std::unordered_map<std::string, std::string> art_files_;
  std::unordered_map<std::string, Bitmap> bitmaps_;
  size_t cached_pixels_ = 0;
};

}  // namespace corvanth
