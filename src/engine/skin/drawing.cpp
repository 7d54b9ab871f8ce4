/*
 * Draws a recipe into a bitmap by walking its tree of layers. DrawLayers orders a group by z,
 * DrawCopies repeats and mirrors a layer, and DrawLayer places it and sends it straight to the
 * target or over a sheet of its own; recipes and groups then lead back to DrawLayers. A frame
 * carries a box centred on the origin and the transform from there to pixels, which grows by one
 * factor per step down. Marks collect in `pen_`, which all bitmaps share, so it has to be flushed
 * before anything else is composited or the bitmap changes, or the order of drawing would be lost.
 */
#include "engine/skin/drawing.h"

#include "base/maths.h"
#include "engine/graphics/imaging.h"
#include "engine/skin/finish.h"
#include "engine/skin/rule_error.h"

namespace corvanth {
namespace {

constexpr int kMaxDepth = 32;
constexpr int kMaxCopies = 2000;
constexpr std::string_view kGroupKinds[] = {"layers", "use", "picture"};
// Keys that change a layer without being the thing it shows. A new setting must be added here, or
// CheckKeys rejects it.
constexpr std::string_view kSettingKeys[] = {
    "at", "size", "inset", "pivot",  "rotate", "scale", "mirror", "opacity", "blend", "mask", "z",
    "if", "let",  "from",  "repeat", "line",   "view",  "font",   "bold",    "seed",  "args"};

// Asks whether such a key is written, whatever its value is.
bool HasKey(const SkinTerm& layer, bool (*wanted)(std::string_view)) {
  return FindIf(layer.Source().Members(), [&](const auto& member) { return wanted(member.first); });
}

void CheckKeys(const SkinTerm& layer) {
  int kinds = 0;
  for (const auto& [key, value] : layer.Source().Members()) {
    if (SkinStencils::IsKind(key) || Contains(kGroupKinds, key)) {
      ++kinds;
    } else if (!Contains(kSettingKeys, key) && !IsColouringKey(key) && !IsFinishKey(key)) {
      RejectRule("unknown key \"%s\"", key);
    }
  }
  // {"rect", "text"} makes 2 kinds and {"at"} alone makes 0, and both are rejected. A layer that
  // is not an object is a call and has no keys to count.
  if (layer.Source().IsObject() && kinds != 1) RejectRule("a layer shows exactly one thing");
}

BlendMode BlendOf(const SkinTerm& layer) {
  if (!layer["blend"]) return BlendMode::kNormal;
  const std::string name = layer["blend"].Text();
  if (name == "add") return BlendMode::kAdd;
  if (name == "atop") return BlendMode::kAtop;
  if (name != "erase") RejectRule("unknown blend \"%s\"", name);
  return BlendMode::kErase;
}

// Such layers must find only their own group beneath them.
bool WorksOnWhatIsBelow(const Json& layer) {
  return layer.Find("blend") && layer["blend"].AsString() != "add";
}

Transform Shift(Vec2 by) { return {.tx = by.x, .ty = by.y}; }
Transform Stretch(Vec2 by) { return {.a = by.x, .d = by.y}; }
// Without rotation b is 0 and c is -0, and both compare equal to 0, which IsUprightAndEven relies
// on.
Transform Turn(float degrees) {
  const Vec2 axis = Vec2::FromAngle(ToRadians(degrees));
  return {axis.x, axis.y, -axis.y, axis.x};
}

// The unmirrored copy comes first, so the mirrored ones lie over it where they meet.
std::vector<Vec2> MirrorsOf(const SkinTerm& layer) {
  if (!layer["mirror"]) return {{1, 1}};
  const std::string axes = layer["mirror"].Text();
  if (axes == "x") return {{1, 1}, {-1, 1}};
  if (axes == "y") return {{1, 1}, {1, -1}};
  if (axes != "xy") RejectRule("mirror: expected x, y or xy");
  return {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
}

SkinNames WithSize(SkinNames names, Size size) {
  return names.WithConstant("w", size.width).WithConstant("h", size.height);
}

// The limit is tested before rounding, while the length is still a double, so a huge one cannot
// overflow the int. A length of 0.3 gives 1 pixel, not an empty bitmap.
int PixelCount(double length) {
  if (length > kMaxImageSide) RejectRule("larger than %d pixels", kMaxImageSide);
  return std::max(1, RoundToInt(length));
}

// Mirrored scales pass, as just their sizes are compared: 2 by 2.05 differ by about 0.02 and pass,
// 2 by 2.2 by about 0.09 and do not. The divisor is not 0, because DrawLayer drops frames without
// density.
bool IsUprightAndEven(const Transform& to_pixels) {
  constexpr float kTolerance = 0.05F;
  return to_pixels.b == 0 && to_pixels.c == 0 &&
         std::abs(std::abs(to_pixels.a / to_pixels.d) - 1) < kTolerance;
}

// Moves the edges of an upright box onto whole pixels, where they are sharp and quick to draw.
Transform SnappedToPixels(const Transform& to_pixels, Size size) {
  // Scale 1.1, centre 10 and length 5 span 7.25 to 12.75; the edges round to 7 and 13, so the
  // scale becomes 6 / 5 = 1.2 about centre 10. At least one pixel is kept, so a thin line does not
  // vanish, and copysign preserves mirroring.
  const auto snap = [](float& scale, float& centre, float length) {
    const float half = std::abs(scale) * length / 2;
    const float first = std::round(centre - half);
    const float count = std::max(1.0F, std::round(centre + half) - first);
    scale = std::copysign(count / length, scale);
    centre = first + count / 2;
  };
  Transform snapped = to_pixels;
  snap(snapped.a, snapped.tx, size.width);
  snap(snapped.d, snapped.ty, size.height);
  return snapped;
}

// Round and drawn shapes keep their exact place, because half a pixel would put them off centre.
bool FillsItsBox(const SkinTerm& layer) {
  return layer["rect"] || layer["text"] || layer["noise"] || layer["painter"];
}

}  // namespace

float SkinDrawing::Frame::Density() const {
  // The root of the area's scale, so turning and mirroring leave it alone; a stretch of 1 by 4
  // gives 2.
  return std::sqrt(std::abs(to_pixels.a * to_pixels.d - to_pixels.b * to_pixels.c));
}

Size SkinDrawing::SizeOf(const SkinRecipe& recipe) {
  return AtRulePlace(recipe.Place(), [&] {
    // A missing size reads as 0 by 0 and is rejected with the rest.
    const Vec2 size = recipe.Setting("size").Pair({});
    if (size.x <= 0 || size.y <= 0) RejectRule("a size is needed");
    return Size(size.x, size.y);
  });
}

Bitmap SkinDrawing::Draw(const SkinRecipe& recipe, float density) {
  const Size size = SizeOf(recipe);
  Bitmap bitmap = AtRulePlace(recipe.Place(), [&] {
    return Bitmap(PixelCount(size.width * density), PixelCount(size.height * density));
  });
  // Scales by the rounded pixel counts and not by `density`, so the box fills the bitmap exactly:
  // 10.3 wide at density 2 gives 21 pixels and a scale of 21 / 10.3. The shift puts the origin in
  // the middle.
  const Transform to_pixels =
      Stretch({bitmap.width / size.width, bitmap.height / size.height}) * Shift(size.Center());
  DrawRecipe(bitmap, recipe, {size, to_pixels});
  // Marks added last are still in the pen at this point.
  pen_.Flush(bitmap);
  return bitmap;
}

void SkinDrawing::DrawRecipe(Bitmap& target, const SkinRecipe& recipe, const Frame& frame) {
  AtRulePlace(recipe.Place(), [&] { DrawLayers(target, recipe.Body(), frame); });
}

void SkinDrawing::DrawLayers(Bitmap& target, const SkinTerm& owner, const Frame& frame) {
  struct Item {
    float z;
    std::string place;
    SkinTerm layer;
  };
  std::vector<Item> items;
  for (const SkinTerm& written : owner["layers"].List()) {
    // Gives each layer `w` and `h` of the box it is drawn in, in place of those of an outer group.
    const SkinTerm layer = written.SeenWith(WithSize(written.Names(), frame.size));
    // Numbered as written, before sorting, so that an error points to the right layer in the
    // source.
    std::string place = Format("layers[%d]", items.size());
    // Read once per layer, before DrawCopies sets `i`, so all copies of a layer share one z.
    const float z = AtRulePlace(place, [&] { return layer["z"].Number(0); });
    items.push_back({z, std::move(place), layer});
  }
  // Stable, so layers of equal z are drawn in the order written.
  std::ranges::stable_sort(items, {}, &Item::z);
  for (const Item& item : items) {
    AtRulePlace(item.place, [&] { DrawCopies(target, item.layer, frame); });
  }
}

void SkinDrawing::DrawCopies(Bitmap& target, const SkinTerm& layer, const Frame& parent) {
  // Marks take no settings here: they go to the pen before keys, copies and depth are looked at.
  if (SkinPen::IsMark(layer.Source())) return pen_.Add(layer, parent.to_pixels, parent.Density());
  CheckKeys(layer);
  // Counts nested calls, so a recipe that leads back to itself is stopped at the 33rd level.
  if (++depth_ > kMaxDepth) RejectRule("the recipe uses itself");
  // Rounds down, so 2.9 draws two copies, and anything below 1 draws none.
  const int count = FloorToInt(layer["repeat"].Number(1));
  if (count > kMaxCopies) RejectRule("more than %d copies", kMaxCopies);
  for (int index = 0; index < count; ++index) {
    SkinNames names = layer.Names();
    // Set just for a layer with `repeat`, so that one without it still sees the `i` of a repeat
    // around it.
    if (layer["repeat"]) names = names.WithConstant("i", index).WithConstant("copies", count);
    const SkinTerm copy = WithOwnNames(book_, layer.SeenWith(names));
    // Tested per copy, so a condition can use `i` to leave some out.
    if (copy["if"].Number(1) == 0) continue;
    for (const Vec2 mirror : MirrorsOf(copy)) {
      // The mirror applies outside the layer's own placing, so its position flips too: a layer at
      // (10, 0) mirrored in x also appears at (-10, 0).
      DrawLayer(target, copy, {parent.size, parent.to_pixels * Stretch(mirror)});
    }
  }
  --depth_;
}

void SkinDrawing::DrawLayer(Bitmap& target, const SkinTerm& layer, const Frame& parent) {
  const float opacity = layer["opacity"].Number(1);
  const BlendMode mode = BlendOf(layer);
  const Subject subject = Place(layer, parent);
  // Written as a negated comparison so that a density of NaN is dropped as well.
  if (opacity <= 0 || subject.frame.size.Empty() || !(subject.frame.Density() > 0)) return;
  bool apart = HasKey(layer, IsFinishKey) || layer["mask"];
  // DrawSubject passes opacity and blend on just for a stencil, so a group that has them needs a
  // sheet. There its layers are joined first, and overlapping ones do not show through each other
  // at half opacity.
  if (!HasKey(layer, SkinStencils::IsKind)) {
    const SkinTerm layers = (subject.recipe ? subject.recipe->Body() : layer)["layers"];
    apart = apart || opacity < 1 || mode != BlendMode::kNormal || HasKey(layer, IsColouringKey) ||
            FindIf(layers.Source().Elements(), WorksOnWhatIsBelow);
  }
  if (apart) {
    DrawApart(target, subject, opacity, mode);
  } else {
    DrawSubject(target, subject, opacity, mode);
  }
}

// Nothing comes back for a stencil, a plain group or a mark, which DrawSubject tells apart itself.
std::optional<SkinRecipe> SkinDrawing::RecipeOf(const SkinTerm& layer) const {
  if (!layer.Source().IsObject()) return SkinRecipe::OfCall(book_, layer);
  if (SkinPen::IsMark(layer["use"].Source())) return std::nullopt;
  if (layer["use"]) return SkinRecipe::OfCall(book_, layer["use"]);
  if (!layer["picture"]) return std::nullopt;
  const std::string path = layer["picture"].Text();
  const std::optional<SkinRuleIndex::Match> match = book_.Pictures().Find(path);
  if (!match) RejectRule("no rule for %s", path);
  return SkinRecipe::OfRule(book_, *match, layer.Names());
}

SkinDrawing::Subject SkinDrawing::Place(const SkinTerm& layer, const Frame& parent) const {
  std::optional<SkinRecipe> recipe = RecipeOf(layer);
  // A recipe with a size is scaled into its box, unless it is made to stretch.
  const bool rigid = recipe && recipe->Setting("size") && !recipe->Setting("slice");
  // A rigid recipe of 100 by 50 in a layer of size 50 by 50 keeps its 100 by 50 frame, and the
  // transform below gains a stretch of 0.5 by 1. Others take the box itself as their size.
  const Size natural = rigid ? SizeOf(*recipe) : parent.size;
  const Vec2 box =
      layer["size"].Pair({natural.width, natural.height}) - layer["inset"].Pair({}) * 2;
  const Vec2 pivot = layer["pivot"].Pair({});
  // Works from right to left: the pivot moves to the origin, then the layer is scaled, turned, and
  // moved to `at`.
  Frame frame{{box.x, box.y},
              parent.to_pixels * Shift(layer["at"].Pair({})) * Turn(layer["rotate"].Number(0)) *
                  Stretch(layer["scale"].Pair({1, 1})) * Shift(-pivot)};
  // An empty box is left as it is, for DrawLayer to drop.
  if (rigid && !frame.size.Empty()) {
    frame = {natural, frame.to_pixels * Stretch({box.x / natural.width, box.y / natural.height})};
  }
  return {layer, std::move(recipe), frame};
}

void SkinDrawing::DrawSubject(Bitmap& target, const Subject& subject, float opacity,
                              BlendMode mode) {
  if (subject.recipe) return DrawRecipe(target, *subject.recipe, subject.frame);
  if (subject.layer["layers"]) return DrawLayers(target, subject.layer, subject.frame);
  // RecipeOf has taken every other `use`, so what is left is a mark, which DrawCopies hands to the
  // pen.
  if (const SkinTerm mark = subject.layer["use"]) return DrawCopies(target, mark, subject.frame);
  // Earlier marks must be on the target before the stencil is laid over them.
  pen_.Flush(target);
  const Size size = subject.frame.size;
  Transform to_pixels = subject.frame.to_pixels;
  const float density = subject.frame.Density();
  Vec2 pitch(density, density);
  // In motion, rounding would make the edges move in steps of whole pixels.
  if (motion_ == Motion::kStill && FillsItsBox(subject.layer) && IsUprightAndEven(to_pixels)) {
    to_pixels = SnappedToPixels(to_pixels, size);
    // Taken per axis from the snapped transform, so the stencil gets as many pixels as the box
    // covers and is not resampled.
    pitch = {std::abs(to_pixels.a), std::abs(to_pixels.d)};
  }
  const SkinBox box{size, PixelCount(size.width * pitch.x), PixelCount(size.height * pitch.y),
                    density};
  if (subject.layer["emoji"]) ++glyphs_;
  Bitmap stencil = stencils_.Draw(subject.layer, box);
  ApplyColouring(stencil, subject.layer);
  // A smaller stencil is centred by whole pixels, to stay sharp.
  const Vec2 corner((box.width - stencil.width) / 2, (box.height - stencil.height) / 2);
  // Read from right to left: stencil pixels are moved into the box, scaled to the layer's units,
  // centred on the origin, and then taken to the target's pixels.
  const Transform place = to_pixels * Shift(-size.Center()) *
                          Stretch({size.width / box.width, size.height / box.height}) *
                          Shift(corner);
  Composite(target, stencil, place, opacity, mode);
}

// Draws on a sheet of its own, which is finished and then laid on the target.
void SkinDrawing::DrawApart(Bitmap& target, const Subject& subject, float opacity, BlendMode mode) {
  const SkinTerm& layer = subject.layer;
  const float density = subject.frame.Density();
  const int margin = FinishMargin(layer, density);
  // A group's layers may stick out of its box; a stencil's cannot, but for a tall caption.
  const bool is_stencil = HasKey(layer, SkinStencils::IsKind);
  const Size size = subject.frame.size;
  // The box is widened by a pixel and cut to the target, so a small stencil needs a small sheet.
  // Groups and captions get one as large as the target.
  const Rect area = subject.frame.to_pixels.Apply(Rect(-size.Center(), size));
  const PixelBox reach = is_stencil && !layer["text"] ? PixelsUnder(area.Expanded(1), target)
                                                      : PixelBox{0, 0, target.width, target.height};
  if (reach.Empty()) return;
  // Marks waiting for the target would otherwise be drawn on the sheet by its own flush.
  pen_.Flush(target);
  Subject moved = subject;
  // Shifts by whole pixels, so the drawing falls on the same pixel grid as it would on the target.
  moved.frame.to_pixels = Shift({-reach.x, -reach.y}) * subject.frame.to_pixels;
  Bitmap sheet(reach.width, reach.height);
  // Drawn at full opacity and without blending, which the last Composite applies once to the
  // finished sheet.
  DrawSubject(sheet, moved, 1, BlendMode::kNormal);
  pen_.Flush(sheet);
  if (const SkinTerm mask = layer["mask"]) {
    Bitmap cover(reach.width, reach.height);
    AtRulePlace("mask", [&] {
      // Uses the moved frame, so that cover and sheet match pixel for pixel.
      DrawCopies(cover, mask.SeenWith(WithSize(mask.Names(), size)), moved.frame);
    });
    pen_.Flush(cover);
    Mask(sheet, cover);
  }
  const PixelBox visible = VisibleBox(sheet);
  if (visible.Empty()) return;
  sheet = Crop(sheet, visible);
  // A stencil was coloured in DrawSubject already, so this is left to groups, over their visible
  // part.
  if (!is_stencil) ApplyColouring(sheet, layer);
  // Makes room for finishes that reach past the shape: a visible part of 40 by 20 with a margin of
  // 6 becomes 52 by 32, and the position below moves back by the same 6.
  sheet = Crop(sheet, PixelBox{0, 0, visible.width, visible.height}.Expanded(margin));
  ApplyFinishes(sheet, layer, density);
  Composite(target, sheet, reach.x + visible.x - margin, reach.y + visible.y - margin, opacity,
            mode);
}

}  // namespace corvanth
