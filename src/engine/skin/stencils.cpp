/*
 * Draws one plain layer as a bitmap, in a way chosen by which member the layer has. Paths, ovals
 * that are not round and inline SVG become SVG elements; these, SVG files and emoji go through one
 * cache of bitmaps, while the other kinds are made anew on each call. The text of art files is
 * kept too, and one mutex guards both stores. A failed read or rasterizing is thrown as a
 * SkinRuleError and leaves nothing stored.
 */
#include "engine/skin/stencils.h"

#include "base/maths.h"
#include "engine/graphics/compositing.h"
#include "engine/graphics/imaging.h"
#include "engine/skin/rule_error.h"
#include "engine/skin/textures.h"

namespace corvanth {
namespace {

// A kind added here needs a branch in Draw, since whatever Draw does not recognise goes to
// Painted. Draw tests in its own order, and a layer with two kinds shows the one tested first.
constexpr std::string_view kKinds[] = {"rect",  "oval", "light", "noise",  "path",
                                       "emoji", "svg",  "text",  "painter"};
// 8 * 1,048,576 = 8,388,608 pixels, for all cached bitmaps together.
constexpr size_t kCachePixels = size_t{8} << 20;

// Shrinks to fit the box's width.
Bitmap Caption(const SkinTerm& layer, const SkinBox& box) {
  const std::string text = layer["text"].Text();
  const float font = layer["font"].Number(box.points.height * 0.8F) * box.density;
  const int pixels = std::min(RoundToInt(font), kMaxImageSide / 8);
  Bitmap line = OrRejectRule(RasterizeCaption(text, pixels, layer["bold"].Number(1) != 0));
  if (line.width <= box.width) return line;
  constexpr double kTightestSqueeze = 0.8;
  const double fit = Ratio(box.width, line.width);
  return Resize(line, box.width, CeilToInt(line.height * std::min(1.0, fit / kTightestSqueeze)));
}

std::string Ellipse(Size size, float line) {
  // Half the stroke lies outside the outline, so the radii give way by that half: 40 by 20 with a
  // line of 4 gives 18 and 8. The outline takes two arcs, because an SVG arc that ends where it
  // starts draws nothing.
  const float x = (size.width - line) / 2;
  const float y = (size.height - line) / 2;
  return Format("M%f 0A%f %f 0 0 1 %f 0A%f %f 0 0 1 %f 0Z", -x, x, y, x, x, y, -x);
}

}  // namespace

bool SkinStencils::IsKind(std::string_view key) { return Contains(kKinds, key); }

Bitmap SkinStencils::Draw(const SkinTerm& layer, const SkinBox& box) {
  const float line = layer["line"].Number(0);
  if (const SkinTerm radius = layer["rect"]) {
    return PaintRoundedBox(box.width, box.height, radius.Number() * box.density,
                           line * box.density);
  }
  if (layer["oval"]) {
    // Sides equal in pixels make a circle, which is painted directly. Other ovals go through SVG
    // in points, so their line is not multiplied by the density.
    if (box.width != box.height) return Path(layer, Ellipse(box.points, line), box);
    return PaintRoundedBox(box.width, box.height, box.width, line * box.density);
  }
  if (const SkinTerm focus = layer["light"]) {
    return PaintLight(box.width, box.height, focus.Number());
  }
  if (const SkinTerm cell = layer["noise"]) {
    return PaintNoise(box.width, box.height, cell.Pair({}) * box.density,
                      FloorToInt(layer["seed"].Number(0)));
  }
  if (const SkinTerm path = layer["path"].Followed()) {
    return Path(layer, FillInDrawing(path.Source().AsString(), path.Names()), box);
  }
  if (layer["svg"]) return Svg(layer, box);
  if (layer["emoji"]) return Emoji(layer["emoji"].Text(), box);
  if (layer["text"]) return Caption(layer, box);
  return Painted(layer, box);
}

Bitmap SkinStencils::Path(const SkinTerm& layer, const std::string& outline, const SkinBox& box) {
  // A line above 0 strokes the outline and leaves the inside empty. Otherwise the shape is filled
  // by the even-odd rule, so an outline inside another cuts a hole.
  const float line = layer["line"].Number(0);
  const std::string paint =
      line > 0 ? Format(
                     "fill='none' stroke='#fff' stroke-width='%f' stroke-linecap='round' "
                     "stroke-linejoin='round'",
                     line)
               : "fill='#fff' fill-rule='evenodd'";
  return Elements(layer, Format("<path d='%s' %s/>", outline, paint), box);
}

Bitmap SkinStencils::Elements(const SkinTerm& layer, const std::string& elements,
                              const SkinBox& box) {
  const Vec2 span = layer["view"].Pair({box.points.width, box.points.height});
  // The origin is the middle of the box: a span of 40 by 20 starts at -20, -10. The key below
  // holds all that shapes the result, and anything new that does must join it.
  const Rect view(span / -2, Size(span.x, span.y));
  return Cached(Format("%d %d %f %f %s", box.width, box.height, span.x, span.y, elements),
                [&] { return RasterizeSvgElements(elements, view, box.width, box.height); });
}

Bitmap SkinStencils::Svg(const SkinTerm& layer, const SkinBox& box) {
  // Inline source is filled in with the names that belong to it, a file with the layer's. The
  // layer's "view" applies to inline source alone.
  const SkinTerm svg = layer["svg"].Followed();
  if (const std::string source = svg.Source().AsString(); source.starts_with('<')) {
    return Elements(layer, FillInDrawing(source, svg.Names()), box);
  }
  const std::string file = Format("skin/art/%s.svg", layer["svg"].Text());
  const std::string source = ArtFile(file);
  return AtRulePlace(file, [&] {
    const std::string drawing = FillInDrawing(source, layer.Names());
    return Cached(Format("%d %d %s", box.width, box.height, drawing),
                  [&] { return RasterizeSvg(drawing, box.width, box.height); });
  });
}

Bitmap SkinStencils::Emoji(const std::string& emoji, const SkinBox& box) {
  // Cached by the emoji alone and resized for each box. A glyph 136 wide and 128 high is cropped
  // from x = 4.
  const Bitmap glyph = Cached(emoji, [&] { return RasterizeEmoji(emoji); });
  // The font's cell is a little wider than its square pictures.
  const Bitmap square =
      Crop(glyph, {(glyph.width - glyph.height) / 2, 0, glyph.height, glyph.height});
  return Resize(square, box.width, box.height);
}

Bitmap SkinStencils::Painted(const SkinTerm& layer, const SkinBox& box) const {
  const std::string name = layer["painter"].Text();
  const SkinPainter* paint = Find(painters_, name);
  if (!paint) RejectRule("unknown painter \"%s\"", name);
  Json args = layer["args"].Source();
  // The loop walks the source while the copy changes. Only direct string members are filled in;
  // numbers, lists and objects reach the painter as written.
  for (const auto& [key, value] : layer["args"].Source().Members()) {
    if (value.IsString()) args.Set(key, SkinTerm(value, layer.Names()).Text());
  }
  return OrRejectRule((*paint)(args, box.width, box.height));
}

std::string SkinStencils::ArtFile(const std::string& name) {
  // Held during the read too, so two threads do not read the same file at once.
  const std::lock_guard lock(mutex_);
  if (const std::string* source = Find(art_files_, name)) return *source;
  std::string source = OrRejectRule(content_.Read(name));
  return art_files_[name] = std::move(source);
}

Bitmap SkinStencils::Cached(const std::string& key, const std::function<Result<Bitmap>()>& make) {
  std::unique_lock lock(mutex_);
  if (const Bitmap* bitmap = Find(bitmaps_, key)) return *bitmap;
  // Released so that a slow bitmap does not hold up other threads. Two of them may then make the
  // same one, and the later replaces the earlier.
  lock.unlock();
  Bitmap made = OrRejectRule(make());
  lock.lock();
  cached_pixels_ += made.pixels.size();
  if (cached_pixels_ > kCachePixels) {
    // The whole cache goes at once: with 8,000,000 pixels held, 500,000 more empty it and the
    // count restarts at 500,000. Callers hold copies, so none loses its bitmap. The new one is
    // stored even if it is over the limit by itself.
    bitmaps_.clear();
    cached_pixels_ = made.pixels.size();
  }
  return bitmaps_[key] = std::move(made);
}

}  // namespace corvanth
