/*
 * Draws the shapes of a list in their order, so a later one blends over the earlier ones. Each row
 * of pixels cuts a shape's outline at the height of the pixel centres, and the leftmost and
 * rightmost crossings bound the span that is filled, with colour and uv interpolated between them.
 * A row gets one span, so outlines have to be convex. Colours are premultiplied, and the blending
 * works on the four channels at once in a 64-bit number.
 */
#include "engine/graphics/rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "engine/graphics/image.h"

namespace corvanth {
namespace {

// A colour's four channels in the 16-bit lanes of one number, to be multiplied together.
using Lanes = uint64_t;
constexpr Lanes kLowBytes = 0x00FF00FF00FF00FF;
constexpr Lanes kHalves = 0x0080008000800080;
constexpr int kOne = 256;

// Bytes 0 and 2 stay in place and bytes 1 and 3 move up to bits 32 and 48. Each channel then has
// eight spare bits above it to hold a product or a carry.
Lanes Spread(Color color) {
  const Lanes packed = std::bit_cast<uint32_t>(color);
  return (packed | packed << 24) & kLowBytes;
}

// Undoes Spread. Each lane must be down to 255 or less by now, or its high bits would land in
// another channel.
Color Gather(Lanes lanes) {
  return std::bit_cast<Color>(static_cast<uint32_t>(lanes | lanes >> 24));
}

// The weight runs from 0 to 256. A lane reaches at most 255 * 256 + 128 = 65408, which still fits
// 16 bits, so nothing carries into its neighbour.
Lanes Mix(Lanes from, Lanes to, int weight) {
  return ((from * (kOne - weight) + to * weight + kHalves) >> 8) & kLowBytes;
}

Color Over(Color source, Color below) {
  // Alpha 255 becomes the weight 256, so an opaque source leaves nothing of what is below; alpha 0
  // stays 0 and keeps it all.
  const Lanes sum = Spread(source) + Mix(Spread(below), 0, source.a + (source.a >> 7));
  const Lanes overflow = (sum >> 8) & kLowBytes;
  // Caps each channel at 255: a sum of 300 has bit 8 set, so 255 is or-ed into its low byte.
  return Gather((sum | overflow * 255) & kLowBytes);
}

// Where a polygon's edge crosses a row. Both polygons that share the edge get the same answer.
Vertex Crossing(const Vertex& upper, const Vertex& lower, float y) {
  // The ends come sorted by height, not by the outline's direction, which is what makes the answer
  // equal for both polygons. FillShape skips level edges, so the divisor is above zero.
  const double t = (y - upper.position.y) / (lower.position.y - upper.position.y);
  return {Lerp(upper.position, lower.position, t), Lerp(upper.color, lower.color, t),
          Lerp(upper.uv, lower.uv, t)};
}

// The first pixel whose centre is at or past an edge.
int FirstPixel(float edge, int limit) {
  // An edge at 2.5 gives pixel 2. As a start that includes the pixel and as an end it leaves it
  // out, so neighbours that share an edge neither overlap nor leave a gap.
  return static_cast<int>(std::clamp<float>(std::ceil(edge - 0.5F), 0, limit));
}

void FillSpan(const Bitmap& source, const Vertex& left, const Vertex& right, int y,
              Bitmap& target) {
  const float per_pixel = 1 / (right.position.x - left.position.x);
  const Vec2 uv_change = right.uv - left.uv;
  const bool shaded = left.color != right.color;
  const bool solid = source.pixels.size() == 1;
  const int end = FirstPixel(right.position.x, target.width);
  for (int x = FirstPixel(left.position.x, target.width); x < end; ++x) {
    const float t = (x + 0.5F - left.position.x) * per_pixel;
    const Vec2 uv(left.uv.x + uv_change.x * t, left.uv.y + uv_change.y * t);
    Color color = solid ? source.pixels[0] : Sample(source, uv);
    if (color == kTransparent) continue;
    if (shaded) {
      // Rounding can carry t slightly past either end, and Mix needs a weight within its range.
      const int weight = std::clamp(static_cast<int>(t * kOne), 0, kOne);
      color = color * Gather(Mix(Spread(left.color), Spread(right.color), weight));
    } else if (left.color != kWhite) {
      color = color * left.color;
    }
    Color& pixel = target.At(x, y);
    pixel = color.a == 255 ? color : Over(color, pixel);
  }
}

void FillShape(const Bitmap& source, std::span<const Vertex> corners, Bitmap& target) {
  const auto height_of = [](const Vertex& vertex) { return vertex.position.y; };
  const auto [top, bottom] = std::ranges::minmax(corners, {}, height_of);
  const int end = FirstPixel(bottom.position.y, target.height);
  for (int y = FirstPixel(top.position.y, target.height); y < end; ++y) {
    const float center = y + 0.5F;
    Vertex left;
    Vertex right;
    int crossings = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vertex* upper = &corners[i];
      const Vertex* lower = &corners[(i + 1) % corners.size()];
      if (upper->position.y > lower->position.y) std::swap(upper, lower);
      // The upper end counts and the lower does not, so a row through a corner between two
      // descending edges meets it once.
      if (center < upper->position.y || center >= lower->position.y) continue;
      const Vertex crossing = Crossing(*upper, *lower, center);
      if (crossings == 0 || crossing.position.x < left.position.x) left = crossing;
      if (crossings == 0 || crossing.position.x > right.position.x) right = crossing;
      ++crossings;
    }
    // Also keeps FillSpan from dividing by a width of zero.
    if (right.position.x > left.position.x) FillSpan(source, left, right, y, target);
  }
}

}  // namespace

Color Sample(const Bitmap& bitmap, Vec2 uv) {
  const auto fixed_point = [](float share, int pixels) {
    // Texel centres lie at halves: with 4 pixels, a share of 0.5 gives 1.5, or 384, which is texel
    // 1 mixed evenly with texel 2.
    return static_cast<int>(std::clamp<float>(share * pixels - 0.5F, 0, pixels - 1) * kOne + 0.5F);
  };
  const int x = fixed_point(uv.x, bitmap.width);
  const int y = fixed_point(uv.y, bitmap.height);
  const Color* nearest = bitmap.pixels.data() + y / kOne * bitmap.width + x / kOne;
  const int across = x % kOne;
  const int down = y % kOne;
  if (across == 0 && down == 0) return *nearest;
  // The clamp leaves no fraction at the last column or row, so the neighbour beyond the bitmap is
  // never read.
  const int right = across == 0 ? 0 : 1;
  const Color* below = down == 0 ? nearest : nearest + bitmap.width;
  return Gather(Mix(Mix(Spread(nearest[0]), Spread(nearest[right]), across),
                    Mix(Spread(below[0]), Spread(below[right]), across), down));
}

void Rasterize(const DrawList& list, Bitmap& target) {
  for (const DrawList::Shape& shape : list.shapes) {
    FillShape(shape.image->Pixels(), list.Corners(shape), target);
  }
}

}  // namespace corvanth
