/*
 * Keeps a shade, a texture value and a drift value for each pixel of the window and changes them
 * layer by layer. The constructor fills them from the base ground, Lay blends in another kind by
 * its distance from the merged shapes, and shadows and lights alter the shade through Dab. Each
 * call builds on what earlier ones left, so their order shows in the picture. Shades stay
 * floating-point until Finish turns them into bytes.
 */
#include "engine/map/painting/ground_painter.h"

#include "base/maths.h"
#include "engine/map/noise.h"

namespace corvanth {
namespace {

constexpr float kShapeSpacing = 8;
constexpr float kDriftSpacing = 16;
constexpr float kShadowStrength = 0.4F;

// Hides that the textures repeat.
float Drift(Vec2 p) {
  return SmoothNoise(p.x / 470, p.y / 350, 11) * 0.6F +
         SmoothNoise((p.x + p.y) / 210, (p.y - p.x) / 170, 12) * 0.33F +
         SmoothNoise(p.x / 63, p.y / 45, 13) * 0.17F;
}

// Follows each column of pixels, counting how far it has come since it crossed the edge.
class RunCounter {
 public:
  RunCounter(std::span<const float> first_row, float step)
      : step_(step), previous_(first_row.begin(), first_row.end()), runs_(first_row.size(), kFar) {}

  // Rows must come one at a time in the order of the sweep. The returned span shows the counter's
  // own buffer, which the next call overwrites.
  std::span<const float> Advance(std::span<const float> distances) {
    for (size_t x = 0; x < runs_.size(); ++x) {
      const float now = distances[x];
      const bool crossed = (now > 0) != (previous_[x] > 0);
      // The crossing is placed between the two rows by linear blending: from -2 to 6 with a step
      // of 1, the edge lies 6 / 8 = 0.75 behind this row. The divisor cannot be 0, since the two
      // values differ whenever there is a crossing.
      runs_[x] = crossed ? step_ * now / (now - previous_[x]) : runs_[x] + step_;
      previous_[x] = now;
    }
    return runs_;
  }

 private:
  static constexpr float kFar = 1e4;

  float step_;
  std::vector<float> previous_;
  std::vector<float> runs_;
};

// Clamped first, because converting a float outside the range of a byte is undefined.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0F, 255.0F)); }

}  // namespace

GroundPainter::GroundPainter(const WorldWindow& window, TextureSource textures,
                             const GroundKind& base)
    : window_(window),
      step_(window.Step()),
      contrast_(std::min(1.0F, 1 / std::sqrt(step_.x))),
      textures_(std::move(textures)),
      pixels_(static_cast<size_t>(window.width) * window.height) {
  CoarseField drifts(window_, 0, kDriftSpacing, Drift);
  const GroundTexture& pattern = textures_(base.pattern);
  for (int y = 0; y < window_.height; ++y) {
    const std::span<const float> drift = drifts.Row(y);
    const Vec2 start = window_.ToWorld(0, y);
    Pixel* row = Row(y);
    for (int x = 0; x < window_.width; ++x) {
      const float texture = TextureAt(pattern, {start.x + x * step_.x, start.y});
      row[x] = {PlainShade(base, texture, drift[x]), texture, drift[x]};
    }
  }
}

// Zoomed in, it blends between texels; otherwise it takes one texel and draws it toward 0.5. With
// 4 world pixels per pixel the contrast is 0.5, so 0.9 becomes 0.7.
float GroundPainter::TextureAt(const GroundTexture& texture, Vec2 world) const {
  if (step_.x < 1) return texture.Sample(world);
  return MixReal(0.5F, texture.At(static_cast<int>(world.x), static_cast<int>(world.y)), contrast_);
}

void GroundPainter::Lay(const GroundKind& kind, std::span<const MapShape> shapes) {
  const float margin = LongestRun(kind);
  const Vec2 middle = window_.area.Center();
  // A circle around the window's middle that also holds the margin above and below. A shape is
  // dropped only if its distance, falling by its steepness all along this radius, would still not
  // come within reach.
  const float radius = Distance(window_.area.Corner(), middle) + margin;
  std::vector<const MapShape*> near;
  for (const MapShape& shape : shapes) {
    if (shape.DistanceTo(middle) - radius * shape.Steepness() < kEdgeReach) near.push_back(&shape);
  }
  if (near.empty()) return;

  CoarseField field(window_, margin, kShapeSpacing, [&near](Vec2 point) {
    float distance = std::numeric_limits<float>::max();
    for (const MapShape* shape : near) distance = std::min(distance, shape->DistanceTo(point));
    return distance;
  });
  // Turns a place in the sweep into a row. Sweeping upward over 100 rows, 0 is row 99 and -3 is
  // row 102, below the window.
  const auto row_at = [&](int i) { return SweepsUpward(kind.edge) ? window_.height - 1 - i : i; };
  // A run may begin outside the window, so the sweep starts up to one margin early. Those rows
  // feed the counter but are not painted.
  const int lead_in = FloorToInt(margin / step_.y);
  RunCounter runs(field.Row(row_at(-lead_in)), step_.y);
  for (int i = -lead_in; i < window_.height; ++i) {
    const std::span<const float> distances = field.Row(row_at(i));
    const std::span<const float> run = runs.Advance(distances);
    if (i >= 0) LayRow(kind, row_at(i), distances, run);
  }
}

void GroundPainter::LayRow(const GroundKind& kind, int y, std::span<const float> distances,
                           std::span<const float> runs) {
  const GroundTexture& pattern = textures_(kind.pattern);
  const GroundTexture& border = textures_(BorderPattern(kind.edge));
  const Vec2 start = window_.ToWorld(0, y);
  Pixel* row = Row(y);
  for (int x = 0; x < window_.width; ++x) {
    if (distances[x] > kEdgeReach) continue;
    Pixel& pixel = row[x];
    const Vec2 world{start.x + x * step_.x, start.y};
    // Pixels 6 and 7 share one slope, taken between them. A last pixel without a partner is paired
    // with itself and gets 0.
    const int pair = std::min(x | 1, window_.width - 1);
    const EdgeSpot spot{.distance = distances[x],
                        .lean = (distances[pair] - distances[x & ~1]) / step_.x,
                        .run = runs[x],
                        .pixel = step_.x,
                        .texture = TextureAt(pattern, world),
                        .beneath = pixel.texture,
                        .border = TextureAt(border, world),
                        .drift = pixel.drift};
    pixel.shade = EdgeShade(kind, spot, pixel.shade);
    if (spot.distance < 0) pixel.texture = spot.texture;
  }
}

// The brush gets each pixel and how near it is to the middle, from 0 to 1.
template <typename Brush>
void GroundPainter::Dab(const Rect& bounds, Brush brush) {
  if (bounds.Empty() || !bounds.Intersects(window_.area)) return;
  const Rect ellipse = window_.ToPixels(bounds);
  const Rect box = ellipse.Intersection({0, 0, window_.width, window_.height});
  const int right = std::min(window_.width, CeilToInt(box.Right()));
  const int bottom = std::min(window_.height, CeilToInt(box.Top()));
  const Vec2 middle = ellipse.Center();
  for (int y = FloorToInt(box.y); y < bottom; ++y) {
    Pixel* row = Row(y);
    for (int x = FloorToInt(box.x); x < right; ++x) {
      // Scaled so that the ellipse's edge lies at length 1. In one 20 wide, a pixel centre 5 to
      // the side of the middle has length 0.5 and nearness 0.75.
      const Vec2 offset{(x + 0.5F - middle.x) * 2 / ellipse.width,
                        (y + 0.5F - middle.y) * 2 / ellipse.height};
      if (offset.LengthSquared() < 1) brush(row[x], 1 - offset.LengthSquared());
    }
  }
}

void GroundPainter::AddShadow(const Rect& bounds) {
  Dab(bounds, [](Pixel& pixel, float nearness) {
    // The shadow is at full strength from the middle to about 0.59 of the way out, where nearness
    // falls to 0.65.
    pixel.shade = pixel.shade.Shadowed(SmoothStep(0, 0.65F, nearness) * kShadowStrength);
  });
}

void GroundPainter::AddLight(const Rect& bounds, Color light) {
  const Shade colour = Shade::Of(light) * (light.a / 255.0F);
  Dab(bounds, [colour](Pixel& pixel, float nearness) {
    const float headroom = 1.25F - pixel.shade.g / 255;  // Pale ground would burn out.
    const float strength = nearness * nearness * nearness * (0.5F + pixel.texture) * headroom;
    const Shade added = colour * strength;
    pixel.shade = {pixel.shade.r + added.r, pixel.shade.g + added.g, pixel.shade.b + added.b};
  });
}

Bitmap GroundPainter::Finish() const {
  Bitmap bitmap(window_.width, window_.height);
  std::ranges::transform(pixels_, bitmap.pixels.begin(), [](const Pixel& pixel) {
    return Color{ToByte(pixel.shade.r), ToByte(pixel.shade.g), ToByte(pixel.shade.b)};
  });
  return bitmap;
}

}  // namespace corvanth
