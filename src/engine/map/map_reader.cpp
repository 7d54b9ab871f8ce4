/*
 * Turns a map's XML text into a MapPlan. The ground and prop kinds are read first, because the map
 * names them and the plan stores their indices; then come the root's attributes, and then each
 * child becomes calls of a MapBuilder in file order. A read function that meets bad input refuses
 * it on the element and goes on with some usable value. Check() later turns the refusal into the
 * error that ends the reading, so it has to follow the last attribute read from an element.
 */
#include "engine/map/map_reader.h"

#include "base/content.h"
#include "engine/map/map_builder.h"
#include "engine/map/xml_file.h"
#include "engine/map/zone.h"

namespace corvanth {
namespace {

using Limits = XmlElement::Limits;

constexpr std::string_view kGroundsPath = "config/map/grounds.xml";
constexpr std::string_view kPropsPath = "config/map/props.xml";

// Limits that keep a hostile file from taking all the memory or time.
constexpr Limits kMapPixels{kMapTileSize, 512 * kMapTileSize};
// In pixels of the picture, whereas the coordinates and spacings below count in tiles.
constexpr Limits kPropPixels{0, 1024};
// The largest map is 512 tiles a side, so a shape may reach 64 tiles past any of its edges.
constexpr Limits kCoordinate{-64, 576};
constexpr Limits kSpacing{1, 64};
constexpr size_t kMostElements = 2000;
constexpr size_t kMostPoints = 200;

// The text dies when this returns, so the parsed tree has to own whatever it keeps of it.
Result<XmlElement> ReadXml(const ContentRoot& content, std::string_view path) {
  const Result<std::string> text = content.Read(path);
  if (!text) return text.GetError();
  return XmlElement::Parse(path, *text);
}

GroundKind ReadGroundKind(XmlElement& element) {
  // The index of the chosen name is cast straight to the enum, so both lists must keep the order
  // of GroundPattern and GroundEdge. "sand" is at index 2, which is kSand. A name inserted in one
  // place only would shift all that follow it.
  const std::string patterns[] = {"grass", "earth",   "sand",    "slabs", "cobbles", "planks",
                                  "rock",  "ripples", "furrows", "mist",  "crag",    "crust"};
  const std::string edges[] = {"soft", "kerb", "deck", "shore", "cliff", "chasm", "molten"};
  return {.name = element.Text("name"),
          .pattern = static_cast<GroundPattern>(element.Choice("pattern", patterns)),
          .edge = static_cast<GroundEdge>(element.Choice("edge", edges)),
          .dark = element.Colour("dark"),
          .light = element.Colour("light"),
          .rim = element.Colour("rim", kBlack),
          .depth = element.Number("depth", {1, 200}),
          .blocks = element.Flag("blocks")};
}

PropKind ReadPropKind(XmlElement& element) {
  // Both sides are indexed unchecked, which relies on Numbers giving two values even for an
  // attribute that it refuses.
  const auto size = [&](std::string_view name, Limits limits) {
    const std::vector<float> sides = element.Numbers(name, limits, 2);
    return Size(sides[0], sides[1]);
  };
  // Zero is allowed here, since a foot may stand on the picture's left or lower border, while the
  // picture's own sides start at 1.
  const Size foot = size("foot", kPropPixels);
  return {.name = element.Text("name"),
          .size = size("size", {1, kPropPixels.most}),
          .foot = {foot.width, foot.height},
          .footprint = element.Has("footprint") ? size("footprint", kPropPixels) : Size(),
          .shadow = element.Has("shadow") ? size("shadow", kPropPixels) : Size(),
          .glow = element.Colour("glow", kTransparent),
          .flat = element.Flag("flat")};
}

// Appends one kind for each child of the file's root, in file order; that order gives the indices
// used throughout the plan. On an error `kinds` keeps what was read so far, so the caller must
// drop it.
template <typename Kind>
Result<> ReadKinds(const ContentRoot& content, std::string_view path, Kind (*read)(XmlElement&),
                   std::vector<Kind>& kinds) {
  Result<XmlElement> root = ReadXml(content, path);
  if (!root) return root.GetError();
  for (XmlElement& element : root->Children()) {
    kinds.push_back(read(element));
    if (Result<> checked = element.Check(); !checked) return checked;
  }
  if (kinds.empty()) return Fail("%s: is empty", path);
  return {};
}

// A name's index here equals its kind's index in the plan, which lets the result of Choice be
// stored as the kind.
template <typename Kind>
std::vector<std::string> NamesOf(const std::vector<Kind>& kinds) {
  std::vector<std::string> names;
  for (const Kind& kind : kinds) names.push_back(kind.name);
  return names;
}

// Files count in tiles, with whole numbers at tile centres as in the scene tables.
Vec2 TileCentre(float x, float y) { return Vec2(x + 0.5, y + 0.5) * kMapTileSize; }

// Takes tiles and gives world pixels. A missing attribute counts as 0.
float ReadLength(XmlElement& element, std::string_view name, float most) {
  return element.Number(name, {0, most}, 0) * kMapTileSize;
}

std::vector<Vec2> ReadPoints(XmlElement& element, std::string_view name) {
  const std::vector<float> numbers = element.Numbers(name, kCoordinate);
  // Two numbers make a point, so an odd count is refused, as are more than 400 numbers.
  if (numbers.size() % 2 != 0 || numbers.size() > 2 * kMostPoints) {
    element.Refuse(Format("%s needs 1 to %d pairs of numbers", name, kMostPoints));
    // One point rather than none: DistanceTo reads the first or last point without checking, and
    // the shape may be used before the refusal is reported.
    return {Vec2()};
  }
  std::vector<Vec2> points;
  for (size_t i = 0; i < numbers.size(); i += 2) {
    points.push_back(TileCentre(numbers[i], numbers[i + 1]));
  }
  return points;
}

// Leaves `points` empty when the element gives no shape.
MapShape ReadOutline(XmlElement& element) {
  // The forms are tried in this order and the first one present decides the outline.
  if (element.Has("rect")) {
    const std::vector<float> sides = element.Numbers("rect", kCoordinate, 4);
    // Both corner tiles belong to the rectangle, so it is widened by half a tile on each side. "2
    // 3 4 5" runs from (2, 3) to (5, 6) in tile edges, which is 3 by 3 tiles.
    const Vec2 low = TileCentre(sides[0] - 0.5F, sides[1] - 0.5F);
    const Vec2 high = TileCentre(sides[2] + 0.5F, sides[3] + 0.5F);
    return {{low, {high.x, low.y}, high, {low.x, high.y}}};
  }
  if (element.Has("ellipse")) {
    const std::vector<float> n = element.Numbers("ellipse", kCoordinate, 4);
    // The centre is a position and gets the half-tile shift; the radii are lengths and are only
    // scaled.
    return {EllipseOutline(TileCentre(n[0], n[1]), Vec2(n[2], n[3]) * kMapTileSize)};
  }
  if (element.Has("polygon")) return {ReadPoints(element, "polygon")};
  if (element.Has("blob")) return {SmoothCurve(ReadPoints(element, "blob"), true)};
  if (element.Has("line")) return {ReadPoints(element, "line"), false};
  if (element.Has("curve")) return {SmoothCurve(ReadPoints(element, "curve"), false), false};
  return {};
}

std::optional<MapShape> ReadOptionalShape(XmlElement& element) {
  MapShape shape = ReadOutline(element);
  if (shape.points.empty()) return std::nullopt;
  // The file gives the full width of a line, but thickness is measured from its middle: a width of
  // 3 tiles reaches 1.5 tiles to each side.
  shape.thickness = ReadLength(element, "width", 64) / 2;
  shape.rough = ReadLength(element, "rough", 8);
  shape.outside = element.Flag("outside");
  return shape;
}

MapShape ReadShape(XmlElement& element) {
  std::optional<MapShape> shape = ReadOptionalShape(element);
  if (!shape) element.Refuse("needs a rect, ellipse, polygon, blob, line or curve");
  return shape.value_or(MapShape{{Vec2()}});
}

// Turns the children of <map> into calls of the builder.
class LayerReader {
 public:
  // Copies the names out of the builder's plan, so the kinds must be complete before this runs.
  // The builder is held by reference and has to outlive the reader.
  explicit LayerReader(MapBuilder& builder)
      : builder_(builder),
        grounds_(NamesOf(builder.Plan().ground_kinds)),
        props_(NamesOf(builder.Plan().prop_kinds)) {}

  Result<> Read(XmlElement& element) {
    const std::string& name = element.Name();
    if (name == "ground") {
      const int kind = element.Choice("kind", grounds_);
      builder_.LayGround(kind, ReadShape(element));
    } else if (name == "zone") {
      ReadZone(element);
    } else if (name == "prop") {
      ReadProps(element);
    } else if (name == "scatter") {
      ReadScatter(element);
    } else {
      element.Refuse("is not a ground, zone, prop or scatter");
    }
    // Asked after each element, so that building stops at the one that went too far and the error
    // points to it. It must come before Check(), which reports the refusal.
    if (builder_.IsOverworked()) element.Refuse("makes the map too intricate");
    // The builder has been called by now, so a refused element may already have changed the plan.
    // BuildPlan then returns the error and never finishes that plan.
    return element.Check();
  }

 private:
  void ReadZone(XmlElement& element) {
    const std::string names[] = {"open", "block", "safe", "jump", "shadow"};
    constexpr uint8_t kPlainZones[] = {ZONE_TYPE_OPEN, ZONE_TYPE_BLOCK, ZONE_TYPE_SAFE};
    const int kind = element.Choice("kind", names);
    const MapShape area = ReadShape(element);
    // Gaps and shadows have no entry in kPlainZones, so they must return before it is indexed. The
    // first three names share its order.
    if (names[kind] == "jump") return builder_.MarkGap(area);
    if (names[kind] == "shadow") return builder_.CastShadow(area);
    builder_.MarkZone(area, kPlainZones[kind]);
  }

  void ReadProps(XmlElement& element) {
    MapProp prop{.kind = element.Choice("kind", props_),
                 .scale = element.Number("scale", {0.25, 4}, 1),
                 .flipped = element.Flag("flip")};
    // With a spacing the element needs a shape to set the props along, and `prop` goes over
    // without a position. Otherwise one prop is placed at each point of "at".
    if (element.Has("spacing")) {
      const float spacing = element.Number("spacing", kSpacing) * kMapTileSize;
      return builder_.PlaceAlong(ReadShape(element), spacing, prop);
    }
    for (const Vec2 point : ReadPoints(element, "at")) {
      prop.position = point;
      builder_.Place(prop);
    }
  }

  // The shape is optional here: without one, the area is passed on as nullopt and nothing is
  // refused.
  void ReadScatter(XmlElement& element) {
    builder_.Scatter({.props = element.Choices("kinds", props_),
                      .grounds = element.Choices("on", grounds_),
                      .area = ReadOptionalShape(element),
                      .spacing = element.Number("spacing", kSpacing) * kMapTileSize,
                      .chance = element.Number("chance", {0, 1}, 1),
                      .margin = ReadLength(element, "margin", 32),
                      .headroom = ReadLength(element, "headroom", 32)});
  }

  MapBuilder& builder_;
  std::vector<std::string> grounds_;
  std::vector<std::string> props_;
};

Result<MapPlan> BuildPlan(const ContentRoot& content, XmlElement& root) {
  MapPlan plan;
  Result<> read = ReadKinds(content, kGroundsPath, ReadGroundKind, plan.ground_kinds);
  // Runs only if the grounds were read, so the first failure is the one returned.
  if (read) read = ReadKinds(content, kPropsPath, ReadPropKind, plan.prop_kinds);
  if (!read) return read.GetError();

  if (root.Name() != "map") root.Refuse("is not a map");
  if (root.Children().size() > kMostElements) root.Refuse("has too many elements");
  plan.size = Size(root.Number("width", kMapPixels), root.Number("height", kMapPixels));
  plan.base_ground = root.Choice("ground", NamesOf(plan.ground_kinds));
  // Ends the reading before a builder exists if the root's name, child count, size or ground was
  // refused.
  if (read = root.Check(); !read) return read.GetError();

  // The plan moves into the builder, so from here on it is reached only through that.
  MapBuilder builder(std::move(plan));
  LayerReader layers(builder);
  for (XmlElement& element : root.Children()) {
    if (read = layers.Read(element); !read) return read.GetError();
  }
  // Finish consumes the builder, which `layers` still refers to, so nothing may be read through it
  // after this.
  return std::move(builder).Finish();
}

}  // namespace

Result<MapPlan> ReadMapPlan(const ContentRoot& content, std::string_view path) {
  const Result<std::string> text = content.Read(path);
  if (!text) return text.GetError();
  return ParseMapPlan(content, path, *text);
}

Result<MapPlan> ParseMapPlan(const ContentRoot& content, std::string_view path,
                             std::string_view text) {
  Result<XmlElement> root = XmlElement::Parse(path, text);
  // A map may borrow another file whole. The borrowing root is checked first, then replaced, so
  // later errors carry the other file's path. The step is taken once: a same_as in the second file
  // is not followed here.
  if (root && root->Has("same_as")) {
    const std::string original = root->Text("same_as");
    if (const Result<> checked = root->Check(); !checked) return checked.GetError();
    root = ReadXml(content, original);
  }
  if (!root) return root.GetError();
  return BuildPlan(content, *root);
}

}  // namespace corvanth
