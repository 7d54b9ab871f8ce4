/*
 * Keeps drawable pixels with premultiplied alpha and derives gray and half-size copies on first
 * request. Each construction and each edit takes the next number from one shared counter. Edit
 * drops the derived copies before it hands out the pixels, so drawing later through a kept
 * reference would leave version and copies behind.
 */
#include "engine/graphics/image.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace corvanth {
namespace {

std::atomic<size_t> live_bytes = 0;
std::atomic<uint64_t> versions = 0;

size_t BytesOf(const Bitmap& bitmap) { return bitmap.pixels.size() * sizeof(Color); }

Color Average(Color p, Color q, Color r, Color s) {
  const auto mean = [&](uint8_t Color::*channel) {
    // Adding 2 rounds to nearest: 0, 0, 1 and 1 give 1, not 0.
    return static_cast<uint8_t>((p.*channel + q.*channel + r.*channel + s.*channel + 2) / 4);
  };
  return {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
}

}  // namespace

Color Premultiplied(Color color) {
  return color.a == 255 ? color : color * Color{color.a, color.a, color.a};
}

Color Grayed(Color color) {
  // The weights add up to 256, so white stays 255 and luma cannot exceed the largest channel.
  const auto luma = static_cast<uint8_t>((77 * color.r + 150 * color.g + 29 * color.b) >> 8);
  return {luma, luma, luma, color.a};
}

Image::Image(int width, int height) : pixels_(width, height), version_(++versions) {
  live_bytes += BytesOf(pixels_);
}

Image::Image(Bitmap bitmap) : pixels_(std::move(bitmap)), version_(++versions) {
  for (Color& pixel : pixels_.pixels) pixel = Premultiplied(pixel);
  live_bytes += BytesOf(pixels_);
}

// Measures the pixels again, so a size changed through Edit would unbalance the total.
Image::~Image() { live_bytes -= BytesOf(pixels_); }

size_t Image::LiveBytes() { return live_bytes; }

Bitmap& Image::Edit() {
  version_ = ++versions;
  placement_.stale = true;
  gray_.reset();
  half_size_.reset();
  return pixels_;
}

const Image& Image::Gray() const {
  if (!gray_) {
    gray_ = std::make_unique<Image>(Width(), Height());
    std::ranges::transform(pixels_.pixels, gray_->pixels_.pixels.begin(), Grayed);
  }
  return *gray_;
}

const Image& Image::HalfSize() const {
  if (half_size_) return *half_size_;
  half_size_ = std::make_unique<Image>((Width() + 1) / 2, (Height() + 1) / 2);
  for (int y = 0; y < Height(); y += 2) {
    const int below = std::min(y + 1, Height() - 1);
    for (int x = 0; x < Width(); x += 2) {
      // An odd width repeats its last column: width 5 gives 3, and x = 4 is averaged with itself.
      const int right = std::min(x + 1, Width() - 1);
      half_size_->pixels_.At(x / 2, y / 2) = Average(
          pixels_.At(x, y), pixels_.At(right, y), pixels_.At(x, below), pixels_.At(right, below));
    }
  }
  return *half_size_;
}

}  // namespace corvanth
