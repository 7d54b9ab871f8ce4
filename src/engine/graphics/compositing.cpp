/*
 * Lays one bitmap over another on the CPU, and crops, tints, recolours and masks bitmaps. Colours
 * are straight, not multiplied by their alpha, so the mixing helpers weigh them by coverage. Both
 * forms of Composite clip to a box inside the target and pass pairs of pixels to Blend; the one
 * with a transform walks the target and looks back into the source, so that no target pixel is
 * missed or painted twice.
 */
#include "engine/graphics/compositing.h"

namespace corvanth {
namespace {

// `from` moved towards `to` by `amount` 255ths.
inline uint8_t Towards(int from, int to, int amount) {
  // Adding 127 rounds to the nearest value, and both ends are exact. From 100 to 200 by 128 gives
  // 38427 / 255 = 150.
  return static_cast<uint8_t>((from * (255 - amount) + to * amount + 127) / 255);
}

inline void Stain(Color& under, Color over, int amount) {
  under = {Towards(under.r, over.r, amount), Towards(under.g, over.g, amount),
           Towards(under.b, over.b, amount), under.a};
}

// Each colour counts by its own alpha, and dividing by the joint alpha makes it straight again.
// `alpha` must be above 0, or `total` could be 0; Blend sees to that.
inline void AddLight(Color& under, Color over, int alpha) {
  const int total = Towards(under.a, 255, alpha);
  const auto sum = [&](int below, int above) {
    return static_cast<uint8_t>(std::min(255, (below * under.a + above * alpha) / total));
  };
  under = {sum(under.r, over.r), sum(under.g, over.g), sum(under.b, over.b),
           static_cast<uint8_t>(total)};
}

// `opacity` is in 256ths.
inline void Blend(Color& under, Color over, int opacity, BlendMode mode) {
  // In 256ths full strength is exact: 255 * 256 >> 8 is 255.
  const int alpha = over.a * opacity >> 8;
  if (alpha == 0) return;
  switch (mode) {
    case BlendMode::kNormal:
      if (alpha == 255 || under.a == 0) {
        under = over.WithAlpha(static_cast<uint8_t>(alpha));
        return;
      }
      // The new alpha is stored first, as the source's share of the colour is measured against it.
      // With 128 over 128 it becomes 192, and the share is 128 * 255 / 192 = 170, two thirds.
      under.a = Towards(under.a, 255, alpha);
      return Stain(under, over, under.a == 255 ? alpha : alpha * 255 / under.a);
    case BlendMode::kAdd:
      return AddLight(under, over, alpha);
    case BlendMode::kAtop:
      return Stain(under, over, alpha);
    case BlendMode::kErase:
      under.a = Towards(under.a, 0, alpha);
  }
}

int In256ths(float fraction) { return static_cast<int>(std::clamp(fraction, 0.0F, 1.0F) * 256); }

// Bilinear, with transparency all round the source. Both coordinates are above -1.
Color Sample(const Bitmap& source, float x, float y) {
  // Adding 1 keeps the value positive, so the cast rounds down. An x of -0.5 gives 32: half the
  // weight falls on column -1, outside, and half on column 0.
  const int fixed_x = static_cast<int>((x + 1) * 64);
  const int fixed_y = static_cast<int>((y + 1) * 64);
  int red = 0, green = 0, blue = 0, alpha = 0;
  const auto add = [&](int column, int row, int weight) {
    if (column < 0 || row < 0 || column >= source.width || row >= source.height) return;
    const Color pixel = source.At(column, row);
    // Weighing by alpha keeps the hidden colour of transparent pixels out of the mix.
    const int cover = pixel.a * weight;
    red += pixel.r * cover;
    green += pixel.g * cover;
    blue += pixel.b * cover;
    alpha += cover;
  };
  const int right = fixed_x / 64, across = fixed_x % 64;
  const int below = fixed_y / 64, down = fixed_y % 64;
  add(right - 1, below - 1, (64 - across) * (64 - down));
  add(right, below - 1, across * (64 - down));
  add(right - 1, below, (64 - across) * down);
  add(right, below, across * down);
  if (alpha == 0) return kTransparent;
  return {static_cast<uint8_t>(red / alpha), static_cast<uint8_t>(green / alpha),
          static_cast<uint8_t>(blue / alpha), static_cast<uint8_t>(alpha / (64 * 64))};
}

bool IsWholePixelShift(const Transform& place) {
  const auto near = [](float a, float b) { return std::abs(a - b) < 5e-4F; };
  return near(place.a, 1) && near(place.d, 1) && near(place.b, 0) && near(place.c, 0) &&
         near(place.tx, std::round(place.tx)) && near(place.ty, std::round(place.ty));
}

// Where the pixel whose centre is at (x, y), both from 0 to 1, lies along a gradient.
float AlongGradient(GradientShape shape, float x, float y) {
  if (shape != GradientShape::kRadial) return shape == GradientShape::kDown ? y : x;
  return std::min(1.0F, 2 * Vec2(x - 0.5F, y - 0.5F).Length());
}

}  // namespace

void Composite(Bitmap& target, const Bitmap& source, int x, int y, float opacity, BlendMode mode) {
  const PixelBox box = PixelsUnder({x, y, source.width, source.height}, target);
  if (box.Empty()) return;
  const int strength = In256ths(opacity);
  for (int row = box.y; row < box.y + box.height; ++row) {
    Color* under = &target.At(box.x, row);
    // Skips what was clipped: with x at -3, the box starts at 0 and the source at column 3.
    const Color* over = &source.pixels[static_cast<size_t>(row - y) * source.width + (box.x - x)];
    for (int i = 0; i < box.width; ++i) Blend(under[i], over[i], strength, mode);
  }
}

void Composite(Bitmap& target, const Bitmap& source, const Transform& place, float opacity,
               BlendMode mode) {
  // Half a pixel wider, because Sample fades out over that distance beyond the source's edge.
  const Rect reach = Rect(0, 0, source.width, source.height).Expanded(0.5);
  const PixelBox box = PixelsUnder(place.Apply(reach), target);
  if (box.Empty()) return;
  if (IsWholePixelShift(place)) {
    return Composite(target, source, static_cast<int>(std::lround(place.tx)),
                     static_cast<int>(std::lround(place.ty)), opacity, mode);
  }
  const Transform back = place.Inverse();
  const int strength = In256ths(opacity);
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) {
      // Pixel centres lie at halves here but at whole numbers in Sample, hence the 0.5 added and
      // taken off.
      const Vec2 from = back.Apply(Vec2(x + 0.5, y + 0.5));
      if (!reach.Contains(from)) continue;
      Blend(target.At(x, y), Sample(source, from.x - 0.5F, from.y - 0.5F), strength, mode);
    }
  }
}

PixelBox PixelsUnder(const Rect& area, const Bitmap& bitmap) {
  // The sum is infinite or NaN if either edge is, and casting that to int is undefined.
  if (!std::isfinite(area.Right() + area.Top())) return {};
  const Rect inside = area.Intersection({0, 0, bitmap.width, bitmap.height});
  if (inside.Empty()) return {};
  // Clipping left nothing negative, so the casts round down, while the far edges round up: 1.2 to
  // 3.5 takes pixels 1, 2 and 3.
  const int x = static_cast<int>(inside.x);
  const int y = static_cast<int>(inside.y);
  return {x, y, std::min(bitmap.width, static_cast<int>(std::ceil(inside.Right()))) - x,
          std::min(bitmap.height, static_cast<int>(std::ceil(inside.Top()))) - y};
}

PixelBox VisibleBox(const Bitmap& bitmap) {
  int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  return right < 0 ? PixelBox{} : PixelBox{left, top, right - left + 1, bottom - top + 1};
}

Bitmap Crop(const Bitmap& source, PixelBox box) {
  if (box.Empty()) return {};
  Bitmap result(box.width, box.height);
  // Only the overlap is copied: with box.x at -2, source column 0 lands in column 2 of the result.
  const PixelBox shared = PixelsUnder({box.x, box.y, box.width, box.height}, source);
  for (int y = shared.y; y < shared.y + shared.height; ++y) {
    std::copy_n(&source.pixels[static_cast<size_t>(y) * source.width + shared.x], shared.width,
                &result.At(shared.x - box.x, y - box.y));
  }
  return result;
}

void Tint(Bitmap& bitmap, Color color) {
  for (Color& pixel : bitmap.pixels) {
    if (pixel.a != 0) pixel = pixel * color;
  }
}

void Tint(Bitmap& bitmap, std::span<const Color> stops, GradientShape shape) {
  if (stops.size() < 2) return Tint(bitmap, stops.empty() ? kWhite : stops[0]);
  constexpr int kSteps = 511;
  std::array<Color, kSteps + 1> ramp;
  for (int step = 0; step <= kSteps; ++step) {
    const double position = static_cast<double>(step * (stops.size() - 1)) / kSteps;
    // Held to the last pair: with three stops, step 511 has position 2, index 1 and a fraction of
    // 1, the final stop.
    const size_t index = std::min(stops.size() - 2, static_cast<size_t>(position));
    ramp[step] = Lerp(stops[index], stops[index + 1], position - static_cast<double>(index));
  }
  const Vec2 pitch(1.0 / std::max(1, bitmap.width), 1.0 / std::max(1, bitmap.height));
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      Color& pixel = bitmap.At(x, y);
      if (pixel.a == 0) continue;
      const float along = AlongGradient(shape, (x + 0.5F) * pitch.x, (y + 0.5F) * pitch.y);
      pixel = pixel * ramp[static_cast<int>(along * kSteps)];
    }
  }
}

void Recolor(Bitmap& bitmap, Color color) {
  constexpr int kMiddle = 150;  // The brightness that becomes exactly `color`.
  for (Color& pixel : bitmap.pixels) {
    const int light = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
    Color shade = color;
    if (light < kMiddle) {
      Stain(shade, kBlack, (kMiddle - light) * 255 / kMiddle);
    } else {
      // White gives 210 of 255, so even the brightest spots keep some of the colour.
      Stain(shade, kWhite, (light - kMiddle) * 2);
    }
    // The colour's alpha sets how far pixels are recoloured; their own alpha stays.
    Stain(pixel, shade, color.a);
  }
}

void Mask(Bitmap& bitmap, const Bitmap& mask) {
  for (size_t i = 0; i < std::min(bitmap.pixels.size(), mask.pixels.size()); ++i) {
    bitmap.pixels[i].a = Towards(0, bitmap.pixels[i].a, mask.pixels[i].a);
  }
}

}  // namespace corvanth
