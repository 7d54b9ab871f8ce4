// The finishes of compositing.h, which all work from a shape's coverage.

#include <numeric>
#include "engine/graphics/compositing.h"

namespace corvanth {
namespace {

// One number for each pixel; 0 outside.
struct Plane {
  int width = 0;
  int height = 0;
  std::vector<float> values;

  // Unchecked, unlike Get: x and y must lie inside.
  float& At(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
  float Get(int x, int y) const {
    const bool inside = x >= 0 && y >= 0 && x < width && y < height;
    return inside ? values[static_cast<size_t>(y) * width + x] : 0;
  }
};

// Coverage from 0 to 1, times a colour channel if one is named.
Plane PlaneOf(const Bitmap& bitmap, uint8_t Color::*channel = nullptr) {
  Plane plane{bitmap.width, bitmap.height, std::vector<float>(bitmap.pixels.size())};
  float* value = plane.values.data();
  for (const Color pixel : bitmap.pixels) {
    *value++ = pixel.a / 255.0F * (channel ? pixel.*channel : 1);
  }
  return plane;
}

// A box filter along a line. `reach` may have a fraction; `from` is padded with zeros beyond it.
void BoxFilter(const float* from, float* to, int count, float reach) {
  const int whole = static_cast<int>(reach);
  const float rim = reach - static_cast<float>(whole);
  // The window is 2 * reach + 1 wide: a reach of 1.5 takes three whole values and half of one at
  // either end, 4 in all.
  const float share = 1 / (2 * reach + 1);
  float sum = std::accumulate(from, from + whole, 0.0F);
  for (int i = 0; i < count; ++i) {
    // Sliding the window keeps the cost the same for any reach. Values already passed are read
    // again, so `to` must not be `from`.
    sum += from[i + whole] - from[i - whole - 1];
    to[i] = (sum + rim * (from[i - whole - 1] + from[i + whole + 1])) * share;
  }
}

// Three box filters come close to a bell curve.
Plane BlurRowsAndTranspose(const Plane& plane, float radius) {
  // The three reaches add up to the radius: at 3, a dot spreads 3 pixels each way.
  const float reach = radius / 3;
  const int margin = static_cast<int>(reach) + 1;
  // The margins stay zero through all three passes, as only the middle is written; what would
  // spread into them is lost.
  std::vector<float> first(plane.width + 2 * margin), second(first.size());
  float* const a = first.data() + margin;
  float* const b = second.data() + margin;
  // Width and height are swapped, so Blurred's second call runs down the columns and turns the
  // plane upright again.
  Plane result{plane.height, plane.width, std::vector<float>(plane.values.size())};
  for (int y = 0; y < plane.height; ++y) {
    std::copy_n(plane.values.data() + static_cast<size_t>(y) * plane.width, plane.width, a);
    BoxFilter(a, b, plane.width, reach);
    BoxFilter(b, a, plane.width, reach);
    BoxFilter(a, b, plane.width, reach);
    for (int x = 0; x < plane.width; ++x) result.At(y, x) = b[x];
  }
  return result;
}

Plane Blurred(const Plane& plane, float radius) {
  return radius > 0 ? BlurRowsAndTranspose(BlurRowsAndTranspose(plane, radius), radius) : plane;
}

uint8_t Byte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0F, 255.0F) + 0.5F); }

// A sheet of one colour, as opaque as `cover(x, y)` says.
template <typename Cover>
Bitmap Wash(const Bitmap& like, Color color, Cover cover) {
  Bitmap wash(like.width, like.height, color);
  for (int y = 0; y < wash.height; ++y) {
    for (int x = 0; x < wash.width; ++x)
      wash.At(x, y).a = Byte(std::min(1.0F, cover(x, y)) * color.a);
  }
  return wash;
}

void PutBehind(Bitmap& bitmap, Bitmap behind) {
  Composite(behind, bitmap, 0, 0);
  bitmap = std::move(behind);
}

// Widens `grown` by a disc round a pixel that is covered by `cover`.
void StampDisc(Plane& grown, int x, int y, float radius, float cover) {
  // One more than the radius, because `cover` adds up to a pixel.
  const int reach = static_cast<int>(radius) + 1;
  for (int row = std::max(0, y - reach); row <= std::min(grown.height - 1, y + reach); ++row) {
    for (int column = std::max(0, x - reach); column <= std::min(grown.width - 1, x + reach);
         ++column) {
      float& value = grown.At(column, row);
      // Cover falls by 1 per pixel, which smooths the rim: with radius 2 and full cover it is 1 at
      // distance 2, 0.5 at 2.5 and 0 at 3.
      if (value < 1) value = std::max(value, radius + cover - Vec2(column - x, row - y).Length());
    }
  }
}

}  // namespace

void Blur(Bitmap& bitmap, float radius) {
  const Plane alpha = Blurred(PlaneOf(bitmap), radius);
  // Colours are blurred times their coverage and then divided by it, so transparent pixels do not
  // darken the edge: 63.75 over 0.25 is 255 again.
  for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
    const Plane light = Blurred(PlaneOf(bitmap, channel), radius);
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
      bitmap.pixels[i].*channel = Byte(light.values[i] / std::max(1e-4F, alpha.values[i]));
    }
  }
  // Alpha is written last, since PlaneOf needs the old one for each channel above.
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
    bitmap.pixels[i].a = Byte(alpha.values[i] * 255);
  }
}

void Bevel(Bitmap& bitmap, float depth, float strength) {
  constexpr Color kHighlight{255, 250, 228};
  const Plane relief = Blurred(PlaneOf(bitmap), depth);
  // A deeper blur has gentler slopes; the factor of depth makes up for that.
  const float gain = strength * std::max(1.0F, depth) * 0.6F;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      Color& pixel = bitmap.At(x, y);
      if (pixel.a == 0) continue;
      // Blurred coverage serves as height. It rises downwards at an upper edge, so that edge is
      // lit; a left edge counts half as much.
      const float light = gain * (relief.Get(x, y + 1) - relief.Get(x, y - 1) +
                                  0.5F * (relief.Get(x + 1, y) - relief.Get(x - 1, y)));
      if (std::abs(light) < 0.004F) continue;
      const Color lit = (light > 0 ? kHighlight : kBlack).WithAlpha(pixel.a);
      pixel = Lerp(pixel, lit, std::min(0.9F, std::abs(light)));
    }
  }
}

void AddInnerGlow(Bitmap& bitmap, Color color, float radius, Vec2 offset) {
  const Plane soft = Blurred(PlaneOf(bitmap), radius);
  const int dx = static_cast<int>(std::lround(offset.x));
  const int dy = static_cast<int>(std::lround(offset.y));
  // A straight edge blurs to about 0.5, so the glow is full there and fades further in.
  const auto cover = [&](int x, int y) { return 2 * (1 - soft.Get(x - dx, y - dy)); };
  Composite(bitmap, Wash(bitmap, color, cover), 0, 0, 1, BlendMode::kAtop);
}

void AddOutline(Bitmap& bitmap, Color color, float width) {
  constexpr float kFaint = 0.15F;
  const Plane shape = PlaneOf(bitmap);
  // A copy, because discs stamped into the plane being read would spread from one another.
  Plane grown = shape;
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      if (shape.Get(x, y) < kFaint) continue;
      const float around =
          shape.Get(x - 1, y) + shape.Get(x + 1, y) + shape.Get(x, y - 1) + shape.Get(x, y + 1);
      // With four full neighbours a pixel is inside the shape and gets no disc.
      if (around < 4) StampDisc(grown, x, y, width, shape.Get(x, y));
    }
  }
  PutBehind(bitmap, Wash(bitmap, color, [&](int x, int y) { return grown.Get(x, y); }));
}

void AddShadow(Bitmap& bitmap, Color color, float radius, Vec2 offset, float gain) {
  const Plane soft = Blurred(PlaneOf(bitmap), radius);
  const int dx = static_cast<int>(std::lround(offset.x));
  const int dy = static_cast<int>(std::lround(offset.y));
  // Wash cuts cover at 1: with a gain of 2, whatever is at least half covered becomes as opaque as
  // `color`.
  const auto cover = [&](int x, int y) { return gain * soft.Get(x - dx, y - dy); };
  PutBehind(bitmap, Wash(bitmap, color, cover));
}

}  // namespace corvanth
