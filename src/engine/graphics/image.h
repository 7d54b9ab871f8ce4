#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace corvanth {

// Pixels ready for drawing. Alpha is premultiplied, so that filtering leaves no dark fringes.
class Image {
 public:
  // Where the batcher last put these pixels.
  struct Placement {
    uint64_t page_id = 0;
    int page = 0;
    int x = 0;
    int y = 0;
    bool stale = false;
  };

  // Transparent.
  Image(int width, int height);
  explicit Image(Bitmap bitmap);
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image();

  int Width() const { return pixels_.width; }
  int Height() const { return pixels_.height; }
  const Bitmap& Pixels() const { return pixels_; }
  // To draw into the image; its size must stay.
  Bitmap& Edit();
  // Tells one image, or one state of it, from every other.
  uint64_t Version() const { return version_; }

  // Made on first use, and kept.
  const Image& Gray() const;
  const Image& HalfSize() const;

  Placement& GetPlacement() const { return placement_; }

  // The memory of all images alive.
  static size_t LiveBytes();

 private:
  Bitmap pixels_;
  uint64_t version_;
  mutable Placement placement_;
  mutable std::unique_ptr<Image> gray_;
  mutable std::unique_ptr<Image> half_size_;
};

Color Premultiplied(Color color);
Color Grayed(Color color);

}  // namespace corvanth
