/*
 * Collects marks as SVG text and paints them in batches. Add turns a mark into an element,
 * preceded by any gradient it needs, and appends it to elements_; Flush rasterises everything
 * gathered and lays it over the target. Later marks cover earlier ones. Add expects a mark that
 * IsMark accepts, and to_pixels has to suit the bitmap later given to Flush.
 */
#include "engine/skin/pen.h"

#include "base/maths.h"
#include "base/text.h"
#include "engine/graphics/imaging.h"
#include "engine/skin/rule_error.h"

namespace corvanth {
namespace {

enum class Ink { kShaded, kFlat, kLine, kLimb, kHaze, kWash };

struct MarkKind {
  std::string_view name;
  Ink ink;
  bool is_round;
};

constexpr MarkKind kMarkKinds[] = {
    {"shape", Ink::kShaded, false}, {"ball", Ink::kShaded, true},  {"flat", Ink::kFlat, false},
    {"spot", Ink::kFlat, true},     {"stroke", Ink::kLine, false}, {"limb", Ink::kLimb, false},
    {"haze", Ink::kHaze, true},     {"wash", Ink::kWash, false},
};

// Warm light and cool shade, shared by all figures.
constexpr Color kLight{255, 250, 232};
constexpr Color kShade{46, 26, 74};
constexpr Color kOutline{26, 12, 24};

const MarkKind* KindOf(const Json& call) {
  if (call.Elements().empty()) return nullptr;
  return FindBy(kMarkKinds, &MarkKind::name, call.Elements()[0].AsString());
}

// Takes over the alpha of the colour, so light, shade and outline are as see-through as the mark
// itself.
Color Towards(Color color, Color goal, double amount) {
  return Lerp(color, goal.WithAlpha(color.a), amount);
}

std::string Fill(Color color) {
  // Opacity travels in its own attribute, so the hex text is made from the opaque colour.
  return Format("fill='#%s' fill-opacity='%.2f'", color.WithAlpha(255).Hex(), color.a / 255.0);
}

std::string Stroke(Color color, float width) {
  return Format(" stroke='#%s' stroke-opacity='%.2f' stroke-width='%.2f'",
                color.WithAlpha(255).Hex(), color.a / 255.0, width);
}

// In points. It grows more slowly than the figure, so that close-ups have fine lines.
float OutlineWidth(float density) { return 0.9F * std::pow(density, -0.4F); }

struct Geometry {
  std::string element;  // Its name and attributes.
  Transform place;
};

Geometry GeometryOf(const MarkKind& kind, std::span<const SkinTerm> words) {
  if (!kind.is_round) {
    // Followed gives the term that holds the path text, and its own names fill in the formulas
    // inside.
    const SkinTerm path = words[0].Followed();
    return {Format("path d='%s'", FillInDrawing(path.Source().AsString(), path.Names()))};
  }
  if (words.size() < 3) RejectRule("%s: expected x, y and a radius", kind.name);
  // With only three words, back() is the radius again, which makes a circle; a fourth gives a
  // separate vertical radius.
  const Vec2 radii(words[2].Number(), words.back().Number());
  Transform place{.tx = words[0].Number(), .ty = words[1].Number()};
  if (kind.ink != Ink::kHaze) {
    return {Format("ellipse rx='%.2f' ry='%.2f'", radii.x, radii.y), place};
  }
  // A radial gradient is always round, so a flat haze is a squashed circle.
  place.d = static_cast<float>(Ratio(radii.y, radii.x));
  return {Format("circle r='%.2f'", radii.x), place};
}

}  // namespace

bool SkinPen::IsMark(const Json& call) { return KindOf(call) != nullptr; }

void SkinPen::Add(const SkinTerm& mark, const Transform& to_pixels, float density) {
  // Dereferenced unchecked: KindOf gives null for an empty list or an unknown name.
  const MarkKind& kind = *KindOf(mark.Source());
  const std::vector<SkinTerm> words = mark.List();
  if (words.size() < 3) RejectRule("%s: expected a colour and a figure", kind.name);
  const Color color = words[1].Colour();
  // Returns before the figure is read, so formulas in the figure of an invisible mark are not
  // worked out.
  if (color.a == 0) return;
  const Geometry geometry = GeometryOf(kind, std::span(words).subspan(2));
  const Transform place = to_pixels * geometry.place;
  // Gradient appends its definition to elements_ while the paint argument is being built, so a
  // definition always precedes the element that uses it.
  const auto draw = [&](const std::string& paint) {
    elements_ +=
        Format("<%s transform='matrix(%.4f %.4f %.4f %.4f %.2f %.2f)' %s/>", geometry.element,
               place.a, place.b, place.c, place.d, place.tx, place.ty, paint);
  };
  const Color outline = Towards(color, kOutline, 0.76);
  // Only path marks have a width as their fourth word; in a round mark that word is the y of its
  // centre.
  const float width = !kind.is_round && words.size() > 3 ? words[3].Number() : 1;
  switch (kind.ink) {
    case Ink::kShaded:
      // The matrix scales strokes too, so widths are in points: at density 4 the outline is about
      // 0.52 points, or 2.1 pixels, against 0.9 at density 1.
      return draw(Shaded(color) + Stroke(outline, OutlineWidth(density)));
    case Ink::kFlat:
      return draw(Fill(color));
    case Ink::kLimb:
      // Draws a wider, darker line first and falls through to put the coloured one on top. A width
      // of 6 at density 1 lies on 7.8, leaving 0.9 of outline on each side.
      draw(Stroke(outline, width + 2 * OutlineWidth(density)));
      [[fallthrough]];
    case Ink::kLine:
      return draw(Stroke(color, width));
    case Ink::kHaze:
      return draw(
          Gradient("radial", "cx='50%' cy='50%' r='50%'",
                   {{0, color}, {50, color.WithAlpha(color.a / 2)}, {100, color.WithAlpha(0)}}));
    case Ink::kWash:
      return draw(Gradient("linear", "x1='0%' y1='0%' x2='0%' y2='100%'",
                           {{0, color.WithAlpha(0)}, {100, color}}));
  }
}

void SkinPen::Flush(Bitmap& target) {
  if (elements_.empty()) return;
  // The group switches filling off, as SVG would otherwise fill stroked paths with black. The
  // exchange empties the pen before rasterising, so no mark is painted twice.
  const std::string marks = "<g fill='none' stroke-linecap='round' stroke-linejoin='round'>" +
                            std::exchange(elements_, {}) + "</g>";
  const Rect view(0, 0, target.width, target.height);
  Composite(target, OrRejectRule(RasterizeSvgElements(marks, view, target.width, target.height)), 0,
            0);
}

std::string SkinPen::Gradient(std::string_view kind, std::string_view course,
                              std::initializer_list<Stop> stops) {
  // The counter makes each id unique within a batch. Flush does not reset it, which does no harm.
  elements_ += Format("<%sGradient id='g%d' %s>", kind, ++gradients_, course);
  for (const Stop& stop : stops) {
    elements_ += Format("<stop offset='%d%%' stop-color='#%s' stop-opacity='%.2f'/>", stop.percent,
                        stop.color.WithAlpha(255).Hex(), stop.color.a / 255.0);
  }
  elements_ += Format("</%sGradient>", kind);
  return Format("fill='url(#g%d)'", gradients_);
}

// Light falls from the upper left. The percentages refer to the box of the figure, so the shading
// fits any size.
std::string SkinPen::Shaded(Color color) {
  return Gradient("linear", "x1='30%' y1='0%' x2='70%' y2='100%'",
                  {{0, Towards(color, kLight, 0.3)},
                   {38, color},
                   {62, Towards(color, kShade, 0.05)},
                   {100, Towards(color, kShade, 0.34)}});
}

}  // namespace corvanth
