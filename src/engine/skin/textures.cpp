/*
 * Paints bitmaps whose alpha carries the form: a coverage is worked out for a pixel and Byte turns
 * it into alpha. The box measures the distance to its edge and the light the distance from its
 * middle, while clouds and mountains read a lattice of hashed values built from the seed.
 */
#include "engine/skin/textures.h"

#include "base/maths.h"
#include "engine/skin/formula.h"

namespace corvanth {
namespace {

uint8_t Byte(float fraction) {
  return static_cast<uint8_t>(std::clamp(fraction, 0.0F, 1.0F) * 255 + 0.5F);
}

// `cover` takes a pixel's centre, measured from the top-left corner.
template <typename Cover>
Bitmap PaintWhite(int width, int height, Cover cover) {
  Bitmap bitmap(width, height, kWhite);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.At(x, y).a = Byte(cover(x + 0.5F, y + 0.5F));
  }
  return bitmap;
}

// Smooth noise from 0 to 1, for coordinates that are not negative.
class Noise {
 public:
  explicit Noise(int seed) {
    for (int i = 0; i < kSide * kSide; ++i) lattice_[i] = SkinHash(i, seed, 1);
  }

  float Smooth(float x, float y) const {
    // The cast drops the fraction, which equals rounding down only from 0 upwards.
    const auto column = static_cast<int64_t>(x);
    const auto row = static_cast<int64_t>(y);
    const float across = Ease(x - static_cast<float>(column));
    const auto along = [&](int64_t line) {
      return Node(column, line) + (Node(column + 1, line) - Node(column, line)) * across;
    };
    const float upper = along(row);
    return upper + (along(row + 1) - upper) * Ease(y - static_cast<float>(row));
  }

  float Cloudy(float x, float y) const {
    // The weights add up to 1, which keeps the sum in the range of Smooth.
    return 0.55F * Smooth(x, y) + 0.3F * Smooth(x * 2.1F + 7, y * 2.1F + 3) +
           0.15F * Smooth(x * 4.7F + 17, y * 4.7F + 29);
  }

 private:
  static constexpr int kSide = 64;

  static float Ease(float t) { return t * t * (3 - 2 * t); }
  float Node(int64_t x, int64_t y) const {
    // The mask wraps coordinates round, so column 64 reads column 0 again. It works only while
    // kSide is a power of two.
    return lattice_[(y & (kSide - 1)) * kSide + (x & (kSide - 1))];
  }

  float lattice_[kSide * kSide];
};

// How high the range stands, from 0 to 1, at `x` peaks from its left end.
float Skyline(const Noise& noise, float x) {
  float height = 0;
  float weight = 0.66F;
  for (int octave = 0; octave < 6; ++octave, x *= 2.2F, weight *= 0.38F) {
    const float value = noise.Smooth(x, static_cast<float>(octave * 5));
    // Later octaves are folded around 0.5, which turns smooth middles into sharp ridges. The
    // weights add up to about 1.06, hence the cap below.
    height += weight * (octave == 0 ? value : 1 - std::abs(2 * value - 1));
  }
  return std::min(height, 1.0F);
}

}  // namespace

Bitmap PaintRoundedBox(int width, int height, float radius, float line) {
  radius = std::clamp(radius, 0.0F, std::min(width, height) / 2.0F);
  const auto paint = [&](int x, int y) {
    const Vec2 out(radius - (x + 0.5F), radius - (y + 0.5F));
    // Depth is how far the pixel lies inside the edge. The circle counts only in the corner
    // square; elsewhere the nearer side does. With radius 8 the pixel (0, 0) gets 8 - 10.6 = -2.6
    // and stays clear.
    const float depth = radius - (out.x > 0 && out.y > 0 ? out.Length() : std::max(out.x, out.y));
    return kWhite.WithAlpha(Byte(0.5F + (line > 0 ? std::min(depth, line - depth) : depth)));
  };
  // Only one corner is worked out: the rest is its mirror image, or the same all along a row.
  const int corner = std::min((width + 1) / 2, CeilToInt(std::max(radius, line)) + 2);
  Bitmap bitmap(width, height);
  for (int y = 0; y < (height + 1) / 2; ++y) {
    Color* const row = &bitmap.At(0, y);
    std::fill_n(row, width, paint(corner - 1, y));
    for (int x = 0; x < corner; ++x) row[x] = row[width - 1 - x] = paint(x, y);
    if (y != height - 1 - y) std::copy_n(row, width, &bitmap.At(0, height - 1 - y));
  }
  return bitmap;
}

Bitmap PaintLight(int width, int height, float focus) {
  return PaintWhite(width, height, [&](float x, float y) {
    const float reach = Vec2(2 * x / width - 1, 2 * y / height - 1).LengthSquared();
    // Halfway to the edge reach is 0.25, so focus 1 gives 0.75 squared, about 0.56, and focus 2
    // about 0.32.
    return reach < 1 ? std::pow(1 - reach, 2 * std::max(0.0F, focus)) : 0;
  });
}

Bitmap PaintNoise(int width, int height, Vec2 cell, int seed) {
  const Noise noise(seed);
  const Vec2 pitch(1 / std::max(1.0F, cell.x), 1 / std::max(1.0F, cell.y));
  return PaintWhite(width, height, [&](float x, float y) {
    // Stretches the contrast: noise below 0.275 becomes fully clear and above 0.775 fully opaque.
    return noise.Cloudy(x * pitch.x, y * pitch.y) * 2 - 0.55F;
  });
}

Bitmap PaintMountains(int width, int height, float peaks, int seed) {
  const Noise noise(seed);
  // One peak takes two lattice cells, so the width spans twice as many cells as peaks.
  const float pitch = std::clamp(peaks, 0.1F, 100.0F) * 2 / static_cast<float>(width);
  Bitmap bitmap(width, height);
  for (int x = 0; x < width; ++x) {
    const float u = static_cast<float>(x) * pitch + 1;
    const float top = (1 - Skyline(noise, u)) * static_cast<float>(height);
    for (int y = static_cast<int>(top); y < height; ++y) {
      // Crags: noise drawn out downwards and bent sideways, with one side of each fold lit.
      const float v = static_cast<float>(y) * pitch;
      const float bent = u * 4.5F + 0.7F * noise.Cloudy(u * 2, v * 6);
      const float fold = noise.Cloudy(bent + 0.12F, v * 1.6F) - noise.Cloudy(bent, v * 1.6F);
      const float below = static_cast<float>(y + 1) - top;
      const float fade = 1 - static_cast<float>(y) / static_cast<float>(height);
      const uint8_t grey = Byte(0.88F + std::clamp(fold * 2, -0.12F, 0.12F) * fade);
      // The topmost pixel is covered in part: with top at 10.25, row 10 gets 0.75.
      bitmap.At(x, y) = {grey, grey, grey, Byte(below)};
    }
  }
  return bitmap;
}

}  // namespace corvanth
