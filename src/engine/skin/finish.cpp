/*
 * Turns the finishing keys of a layer into calls on a bitmap, with lengths in points scaled to
 * pixels. The two key tests tell which names belong here. FinishMargin and ApplyFinishes read
 * radii and offsets through the same helpers, so the room measured agrees with the effects drawn.
 * The functions keep no state; each effect works on what the earlier ones left in the bitmap.
 */
#include "engine/skin/finish.h"

#include "base/maths.h"
#include "engine/graphics/compositing.h"
#include "engine/skin/rule_error.h"

namespace corvanth {
namespace {

// Both the list of accepted keys and the order in which several gradients on one layer are
// applied.
constexpr std::pair<std::string_view, GradientShape> kGradients[] = {
    {"fill", GradientShape::kDown},
    {"across", GradientShape::kAcross},
    {"radial", GradientShape::kRadial},
};
// Keep in step with ApplyFinishes, and with the shorter list in FinishMargin for keys that need
// room.
constexpr std::string_view kFinishKeys[] = {"bevel", "inner", "outline", "blur", "glow", "shadow"};
constexpr float kMaxReach = 256;
constexpr float kGlowGain = 1.8F;

// The limit applies after scaling: 200 points at density 2 are 400 pixels, cut to 256. The sign
// survives, since offsets may point either way.
float ToPixels(const SkinTerm& points, float density) {
  return std::clamp(points.Number() * density, -kMaxReach, kMaxReach);
}

// [colour, radius, x, y], in pixels.
struct Spread {
  Color color;
  float radius = 0;
  Vec2 offset;

  float Reach() const { return radius + std::max(std::abs(offset.x), std::abs(offset.y)); }
};

// A missing key gives an empty list and so no spread. A negative radius becomes 0, while offsets
// keep their sign.
std::optional<Spread> SpreadOf(const SkinTerm& layer, std::string_view key, float density) {
  const std::vector<SkinTerm> parts = layer[key].List();
  if (parts.empty()) return std::nullopt;
  if (parts.size() != 2 && parts.size() != 4) {
    RejectRule("%s: expected [colour, radius] or [colour, radius, x, y]", key);
  }
  Spread spread{parts[0].Colour(), std::max(0.0F, ToPixels(parts[1], density))};
  if (parts.size() == 4) spread.offset = {ToPixels(parts[2], density), ToPixels(parts[3], density)};
  return spread;
}

float BlurRadius(const SkinTerm& layer, float density) {
  return layer["blur"] ? std::max(0.0F, ToPixels(layer["blur"], density)) : 0;
}

}  // namespace

bool IsColouringKey(std::string_view key) {
  return key == "recolor" ||
         FindIf(kGradients, [&](const auto& each) { return each.first == key; });
}

bool IsFinishKey(std::string_view key) { return Contains(kFinishKeys, key); }

void ApplyColouring(Bitmap& bitmap, const SkinTerm& layer) {
  if (layer["recolor"]) Recolor(bitmap, layer["recolor"].Colour());
  for (const auto& [key, shape] : kGradients) {
    std::vector<Color> stops;
    for (const SkinTerm& stop : layer[key].List()) stops.push_back(stop.Colour());
    if (!stops.empty()) Tint(bitmap, stops, shape);
  }
}

// Reaches are added, not compared, because finishes stack: a shadow is cast by a shape that is
// already outlined and blurred. At density 2, a blur of 4 and a shadow of radius 6 offset by (0,
// 3) give 2 + 8 + (12 + 6) = 28.
int FinishMargin(const SkinTerm& layer, float density) {
  float margin = 2 + BlurRadius(layer, density);
  for (const std::string_view key : {"inner", "outline", "glow", "shadow"}) {
    if (const auto spread = SpreadOf(layer, key, density)) margin += spread->Reach();
  }
  return CeilToInt(margin);
}

void ApplyFinishes(Bitmap& bitmap, const SkinTerm& layer, float density) {
  if (const std::vector<SkinTerm> bevel = layer["bevel"].List(); !bevel.empty()) {
    Bevel(bitmap, ToPixels(bevel[0], density), bevel.size() > 1 ? bevel[1].Number() : 1);
  }
  if (const auto inner = SpreadOf(layer, "inner", density)) {
    AddInnerGlow(bitmap, inner->color, inner->radius, inner->offset);
  }
  if (const auto outline = SpreadOf(layer, "outline", density)) {
    AddOutline(bitmap, outline->color, outline->radius);
  }
  if (const float radius = BlurRadius(layer, density); radius > 0) Blur(bitmap, radius);
  if (const auto glow = SpreadOf(layer, "glow", density)) {
    AddShadow(bitmap, glow->color, glow->radius, glow->offset, kGlowGain);
  }
  if (const auto shadow = SpreadOf(layer, "shadow", density)) {
    AddShadow(bitmap, shadow->color, shadow->radius, shadow->offset);
  }
}

}  // namespace corvanth
