/*
 * Turns laid-out text into glyph images placed at one scale, then draws them under whatever
 * transform the canvas has. The constructor settles each glyph's whole-pixel corner and its
 * quarter-pixel shift. Draw uses one merged image if the canvas still has that scale and the text
 * is small enough, the same glyphs one by one if it is too large, and stretched images if the
 * canvas is turned or scaled otherwise.
 */
#include "engine/text/glyph_run.h"

#include <algorithm>
#include <cmath>

#include "base/maths.h"
#include "base/text.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/text/fonts.h"

namespace corvanth {
namespace {

constexpr float kLargestGlyph = 256;     // In pixels. Larger text is stretched.
constexpr float kTurnedFineness = 1.5F;  // Turned or squeezed text is drawn from finer glyphs.
constexpr int kSteps = GlyphKey::kSteps;
// Larger texts keep their glyphs apart: a page of words would take a texture page of its own.
constexpr int kLargestWholeArea = 512 * 64;

// Glyphs come in half-pixel sizes, and large ones in whole pixels, to bound the cache while a
// label is being scaled.
uint16_t SizeInSteps(float pixels) {
  // At 13.3 pixels the grain is 2 steps: 13.3 * 4 / 2 = 26.6 rounds to 27, which makes 54 steps or
  // 13.5 pixels. Keeping at least one grain means that no size is 0.
  const int grain = pixels < 32 ? kSteps / 2 : kSteps;
  return static_cast<uint16_t>(std::max(1, RoundToInt(pixels * kSteps / grain)) * grain);
}

// Premultiplied colours, one laid over the other.
Color Over(Color top, Color below) {
  // Adding 127 rounds the division to the nearest: 128 over an opaque 255 gives 128 + 127 = 255,
  // still opaque.
  const int keep = 255 - top.a;
  const auto mix = [keep](uint8_t high, uint8_t low) {
    return static_cast<uint8_t>(std::min(255, high + (low * keep + 127) / 255));
  };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), mix(top.a, below.a)};
}

// True when the transform does no more than shift, scale by `scale` and flip y; d is negative
// because pixels run down.
bool IsPlain(const Transform& to_pixels, float scale) {
  constexpr float kTolerance = 0.001F;
  return to_pixels.b == 0 && to_pixels.c == 0 && std::abs(to_pixels.a - scale) < kTolerance &&
         std::abs(to_pixels.d + scale) < kTolerance;
}

}  // namespace

float GlyphRun::ScaleFor(const Canvas& canvas, float text_size) {
  const Transform& to_pixels = canvas.ToPixels();
  // Passing the transform's own a as the scale asks only whether both axes are scaled alike and y
  // is flipped.
  const float scale = IsPlain(to_pixels, to_pixels.a) && to_pixels.a > 0
                          ? to_pixels.a
                          : canvas.DensityFor({1, 1}, {1, 1}) * kTurnedFineness;
  // Text of size 100 on a canvas of scale 4 is held to 2.56. Draw then finds that the scales
  // differ and stretches the glyphs.
  return std::min(scale, kLargestGlyph / text_size);
}

GlyphRun::GlyphRun(const TextLayout& layout, std::span<const Vec2> pens, float scale)
    : scale_(scale) {
  Fonts& fonts = Fonts::Instance();
  const TextStyle& style = layout.style;
  const float em = style.size * scale;
  const auto outline =
      static_cast<uint8_t>(std::clamp(RoundToInt(style.outline * scale * kSteps), 0, 255));
  GlyphKey key{.size = SizeInSteps(em), .bold = style.bold};

  // Each pen starts the line with the same index, so the layout needs at least as many lines as
  // there are pens.
  for (size_t i = 0; i < pens.size(); ++i) {
    float x = pens[i].x * scale;
    const int baseline = RoundToInt(-pens[i].y * scale);
    char32_t previous = 0;
    for (const char32_t character : DecodeUtf8(layout.lines[i].text)) {
      x += fonts.Kerning(std::exchange(previous, character), character) * em;
      // Only this copy is rounded, so errors do not add up along the line. An x of 10.3 gives step
      // 41, which is pixel 10 and shift 1; -0.3 gives step -1, which is pixel -1 and shift 3.
      const int steps = RoundToInt(x * kSteps);
      key.character = character;
      key.shift = FloorMod(steps, kSteps);
      const auto place = [&](std::vector<Placed>& glyphs, uint8_t widening) {
        key.outline = widening;
        const Glyph& glyph = fonts.GetGlyph(key);
        const Vec2 corner(FloorDiv(steps, kSteps) + glyph.left, baseline - glyph.top);
        if (glyph.image) glyphs.push_back({glyph.image, corner});
      };
      // Outlines go to a list of their own so that all of them can be drawn beneath all the
      // letters; otherwise one letter's outline would cover the letter before it.
      if (outline > 0) place(outlines_, outline);
      place(letters_, 0);
      x += fonts.Advance(character, style.bold) * em;
    }
  }
}

GlyphRun::~GlyphRun() = default;

void GlyphRun::Draw(Canvas& canvas, Color color, Color outline_color) const {
  // Glyph corners are whole pixels, so an image lands pixel on pixel only if the origin is whole
  // too.
  canvas.SnapOrigin();
  const Transform& to_pixels = canvas.ToPixels();
  if (IsPlain(to_pixels, scale_)) {
    if (const Whole* whole = WholeIn(color, outline_color)) {
      const Vec2 origin(to_pixels.tx, to_pixels.ty);
      canvas.Blit(*whole->image, origin + whole->corner, kWhite.WithAlpha(color.a));
      return;
    }
  }
  DrawAll(canvas, outlines_, outline_color * kWhite.WithAlpha(color.a));
  DrawAll(canvas, letters_, color);
}

// The glyphs lie on whole pixels, so that together they are exactly what they are apart.
const GlyphRun::Whole* GlyphRun::WholeIn(Color color, Color outline_color) const {
  color.a = 255;  // The letters' alpha is the whole text's, left to the drawing.
  // One merged image is kept. A fade changes only the alpha and finds it again, while a new letter
  // or outline colour has it painted afresh.
  if (whole_.image && whole_.color == color && whole_.outline_color == outline_color) {
    return &whole_;
  }
  if (letters_.empty()) return nullptr;
  Vec2 low = letters_.front().corner;
  Vec2 high = low;
  for (const std::vector<Placed>* glyphs : {&outlines_, &letters_}) {
    for (const auto& [image, corner] : *glyphs) {
      low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
      high = {std::max(high.x, corner.x + image->Width()),
              std::max(high.y, corner.y + image->Height())};
    }
  }
  const int width = RoundToInt(high.x - low.x);
  const int height = RoundToInt(high.y - low.y);
  // 400 by 80 pixels is 32000 and fits under the 32768 allowed; 400 by 82 does not, and Draw falls
  // back to single glyphs.
  if (width * height > kLargestWholeArea) return nullptr;

  auto image = std::make_unique<Image>(width, height);
  Bitmap& pixels = image->Edit();
  // Each glyph is white coverage, premultiplied; its colour goes over what lies below.
  const auto paint = [&](std::span<const Placed> glyphs, Color paint_color) {
    for (const auto& [glyph, corner] : glyphs) {
      const Bitmap& coverage = glyph->Pixels();
      const int left = RoundToInt(corner.x - low.x);
      const int top = RoundToInt(corner.y - low.y);
      for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
          Color& below = pixels.At(left + x, top + y);
          below = Over(Premultiplied(paint_color) * coverage.At(x, y), below);
        }
      }
    }
  };
  paint(outlines_, outline_color);
  paint(letters_, color);
  whole_ = {std::move(image), low, color, outline_color};
  return &whole_;
}

void GlyphRun::DrawAll(Canvas& canvas, std::span<const Placed> glyphs, Color color) const {
  const Transform& to_pixels = canvas.ToPixels();
  if (IsPlain(to_pixels, scale_)) {
    const Vec2 origin(to_pixels.tx, to_pixels.ty);
    for (const Placed& glyph : glyphs) canvas.Blit(*glyph.image, origin + glyph.corner, color);
    return;
  }
  for (const auto& [image, corner] : glyphs) {
    // Corners count pixels down to an image's top, while the canvas wants its bottom left in
    // points, counted up. At scale 2, a corner at y = -20 on an image 24 high gives 20 - 24 = -4
    // pixels, or -2 points.
    const Vec2 bottom_left(corner.x, -corner.y - image->Height());
    const Size size(image->Width(), image->Height());
    canvas.DrawImage(*image, {bottom_left / scale_, size * (1 / scale_)}, {color});
  }
}

}  // namespace corvanth
