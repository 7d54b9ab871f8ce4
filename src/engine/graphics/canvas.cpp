/*
 * Turns a tree of nodes into shapes in a DrawList, in pixels and cut to the clip. DrawTree and
 * DrawContents walk down the tree, while `state_` carries the transform, clip, tint and gray that
 * hold for the node being drawn; DrawTree puts the old state back after each node, so siblings
 * start alike. Nodes draw under that state: a picture is painted afresh if need be, then becomes
 * quads or polygons. AddShape drops or cuts what lies beyond the clip, and Blit skips it for the
 * many glyphs that need no cutting.
 */
#include "engine/graphics/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/graphics/picture.h"
#include "engine/graphics/polygon.h"
#include "engine/nodes/node.h"
#include "engine/resources/resource_mgr.h"

namespace corvanth {
namespace {

const Rect kWholeImage{0, 0, 1, 1};

// Not quite a half, which positions often hit exactly: there two neighbours could round apart.
float Snap(float pixel) { return std::floor(pixel + 0.513F); }
// Snap rounds up from about 0.487: 2.48 goes to 2, and 2.49 to 3.
Vec2 Snap(Vec2 pixel) { return {Snap(pixel.x), Snap(pixel.y)}; }

// Rounds the two corners and not the size, so boxes that share an edge still share it. The size
// may change: from 1 to 1.6 becomes 1 to 2, but from 1 to 1.4 becomes empty.
Rect Snap(const Rect& box) {
  const Vec2 low = Snap(box.Corner());
  const Vec2 high = Snap(Vec2(box.Right(), box.Top()));
  return {low, Size(high.x - low.x, high.y - low.y)};
}

// A crowd's drawing waits mostly on its nodes coming from memory. So while one child is drawn, the
// memory of those after it is asked for in stages, each from what the stage before brought: the
// node four ahead, the list of children of the one three ahead, those children of the one two
// ahead, and what they draw for the next.
void Prefetch(const void* object, size_t bytes) {
  constexpr size_t kCacheLine = 64;
  const auto* first = static_cast<const char*>(object);
  for (size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(first + offset);
}

void PrefetchAhead(std::span<const std::unique_ptr<Node>> siblings, size_t drawn) {
  // The values are how many siblings ahead each stage looks. Sibling 4 is fetched while 0 is
  // drawn, its list during 1, its children during 2 and what they draw during 3. Past the last
  // sibling a stage is skipped.
  enum Stage : size_t { kDrawing = 1, kChildren, kList, kNode };
  const auto ahead = [&](Stage stage) {
    return drawn + stage < siblings.size() ? siblings[drawn + stage].get() : nullptr;
  };
  if (const Node* node = ahead(kNode)) Prefetch(node, Node::kDrawnBytes);
  if (const Node* node = ahead(kList)) {
    const auto list = node->Children();
    Prefetch(list.data(), list.size_bytes());
  }
  if (const Node* node = ahead(kChildren)) {
    for (const std::unique_ptr<Node>& child : node->Children()) {
      Prefetch(child.get(), Node::kDrawnBytes);
    }
  }
  if (const Node* node = ahead(kDrawing)) {
    // This reads the nodes themselves, so it comes last: on a node that is not yet in memory it
    // would cause the very wait it is meant to avoid.
    node->PrefetchDrawing();
    for (const std::unique_ptr<Node>& child : node->Children()) child->PrefetchDrawing();
  }
}

// Of children in drawing order, those with a negative z-order. Usually none or all are, and the
// ends tell which: a crowd's figures are then not each loaded once more than drawing needs.
size_t CountBehind(std::span<const std::unique_ptr<Node>> children) {
  const auto is_behind = [](const std::unique_ptr<Node>& child) { return child->ZOrder() < 0; };
  // Needs the children sorted by z-order. For -2, -1, 0, 3 neither end settles it, and the search
  // gives 2.
  if (children.empty() || !is_behind(children.front())) return 0;
  if (is_behind(children.back())) return children.size();
  return static_cast<size_t>(std::ranges::partition_point(children, is_behind) - children.begin());
}

// Scaled or mirrored still counts as upright; turned or slanted does not.
bool IsUpright(const Transform& transform) { return transform.b == 0 && transform.c == 0; }

bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
         inner.Top() <= outer.Top();
}

// How many pixels one unit along each axis covers. An upright transform needs no square roots.
Vec2 PixelScale(const Transform& transform) {
  if (IsUpright(transform)) return {std::abs(transform.a), std::abs(transform.d)};
  return {Vec2(transform.a, transform.b).Length(), Vec2(transform.c, transform.d).Length()};
}

// Where `part` of `from` lands when `from` is stretched over `to`.
Rect MapRect(const Rect& part, const Rect& from, const Rect& to) {
  // `from` must have a width and a height, since both are divided by. A part from 10 to 30 of a
  // length of 100, stretched over 200, lands from 20 to 60.
  const Vec2 scale(to.width / from.width, to.height / from.height);
  return {to.x + (part.x - from.x) * scale.x, to.y + (part.y - from.y) * scale.y,
          part.width * scale.x, part.height * scale.y};
}

// The four lines that cut a length in three. The ends shrink when there is no room for both.
std::array<float, 4> SliceLines(float start, float length, float low, float high) {
  // With ends of 30 and 20, a length of 100 is cut at 0, 30, 80 and 100. A length of 40 squeezes
  // the ends by 0.8, so both inner lines meet at 24.
  const float squeeze = low + high > length ? length / (low + high) : 1;
  return {start, start + low * squeeze, start + length - high * squeeze, start + length};
}

}  // namespace

Canvas::Canvas(DrawList& list, const Transform& to_pixels, const Rect& bounds, float density)
    : list_(list), density_(density), state_{.to_pixels = to_pixels, .clip = bounds} {}

// Draws a node and all below it, unless it is hidden, fully faded or out of sight. The node's
// transform is set before the culling test, as the test measures a box around the node's own
// origin. A radius of 0 means that the node is not culled. Tints multiply on the way down, and
// below a gray node everything is gray.
void Canvas::DrawTree(const Node& node) {
  if (!node.IsVisible() || node.Opacity() == 0) return;
  const State outer = state_;
  state_.to_pixels = outer.to_pixels * node.ToParent();
  if (node.CullRadius() == 0 || IsVisible(Rect().Expanded(node.CullRadius()))) {
    if (node.Tint() != kWhite) state_.tint = outer.tint * node.Tint();
    state_.gray = outer.gray || node.IsGray();
    node.DrawWithChildren(*this);
  }
  state_ = outer;
}

// Draws the children with a negative z-order, then the node's own picture, then the other
// children.
void Canvas::DrawContents(const Node& node) {
  const auto children = node.Children();
  if (children.empty()) return DrawOwnPicture(node);

  const Rect outer = state_.clip;
  if (node.ClipsChildren()) ClipTo(node.LocalBounds());
  // Takes the narrowed clip for the children and puts the outer one back, because a node does not
  // clip its own picture. If nothing is left of the clip, the children are skipped but the picture
  // is still drawn.
  const Rect inner = std::exchange(state_.clip, outer);
  const auto draw_all = [&](std::span<const std::unique_ptr<Node>> some) {
    if (inner.Empty()) return;
    state_.clip = inner;
    for (size_t i = 0; i < some.size(); ++i) {
      PrefetchAhead(some, i);
      DrawTree(*some[i]);
    }
    state_.clip = outer;
  };
  const size_t behind = CountBehind(children);
  draw_all(children.first(behind));
  DrawOwnPicture(node);
  draw_all(children.subspan(behind));
}

void Canvas::DrawChildren(const Node& node, const std::type_info& leaf) {
  const auto children = node.Children();
  // DrawContents is where the clip for children is made.
  if (node.ClipsChildren()) return DrawContents(node);
  for (size_t i = 0; i < children.size(); ++i) {
    PrefetchAhead(children, i);
    const Node& child = *children[i];
    // The type must match exactly. DrawLeaf goes straight to Draw and passes over
    // DrawWithChildren, which a derived class may have changed, so such a child takes the full
    // way.
    if (typeid(child) == leaf && child.Children().empty()) {
      DrawLeaf(child);
    } else {
      DrawTree(child);
    }
  }
}

// What DrawTree, DrawContents and DrawOwnPicture do for a node without children.
void Canvas::DrawLeaf(const Node& node) {
  // With pictures hidden, a node without children has nothing to show.
  if (!node.IsVisible() || node.Opacity() == 0 || state_.hides_pictures) return;
  const State outer = state_;
  state_.to_pixels = outer.to_pixels * node.ToParent();
  if (node.CullRadius() == 0 || IsVisible(Rect().Expanded(node.CullRadius()))) {
    if (node.Tint() != kWhite) state_.tint = outer.tint * node.Tint();
    state_.gray = outer.gray || node.IsGray();
    const Size size = node.ContentSize();
    if (node.FlipX()) state_.to_pixels = state_.to_pixels * Transform{.a = -1, .tx = size.width};
    if (node.FlipY()) state_.to_pixels = state_.to_pixels * Transform{.d = -1, .ty = size.height};
    node.Draw(*this);
  }
  state_ = outer;
}

void Canvas::DrawOwnPicture(const Node& node) {
  if (state_.hides_pictures) return;
  const State placed = state_;
  const Size size = node.ContentSize();
  // Turns x into width - x, so the picture is mirrored within its own box: with a width of 40, 10
  // becomes 30. The children do not flip, since the state is put back after Draw.
  if (node.FlipX()) state_.to_pixels = state_.to_pixels * Transform{.a = -1, .tx = size.width};
  if (node.FlipY()) state_.to_pixels = state_.to_pixels * Transform{.d = -1, .ty = size.height};
  node.Draw(*this);
  state_ = placed;
}

// Moves the origin to a whole pixel and leaves the scale alone. It holds until the state is put
// back, as do Mirror and ClipTo.
void Canvas::SnapOrigin() {
  state_.to_pixels.tx = Snap(state_.to_pixels.tx);
  state_.to_pixels.ty = Snap(state_.to_pixels.ty);
}

// Mirrors about the origin and not within a box, so what lay to the right now lies to the left.
void Canvas::Mirror() { state_.to_pixels = state_.to_pixels * Transform{.a = -1}; }

void Canvas::ClipTo(const Rect& rect) {
  // A clip can only shrink on the way down. It is snapped as AddQuad snaps corners, so a
  // background over the same upright rect ends just where the clip does.
  state_.clip = state_.clip.Intersection(Snap(state_.to_pixels.Apply(rect)));
}

bool Canvas::IsVisible(const Rect& rect) const {
  return state_.clip.Intersects(state_.to_pixels.Apply(rect));
}

// The clip taken back into the space being drawn in, so that a node can leave out what lies beyond
// it.
Rect Canvas::VisibleRect() const { return state_.to_pixels.Inverse().Apply(state_.clip); }

float Canvas::DensityFor(Size picture, Size to) const {
  // A small picture that is shown much enlarged is worth painting twice as fine.
  constexpr float kSmall = 400;
  constexpr float kMuchEnlarged = 1.3F;
  if (picture.Empty() || std::max(picture.width, picture.height) > kSmall) return density_;
  const Vec2 scale = PixelScale(state_.to_pixels);
  // Pixels per unit of the picture, along the axis that is enlarged less, so a stretch in one
  // direction alone does not count. With a density of 1, a picture shown at 1.2 stays at 1, and
  // one shown at 2 is painted at 2.
  const float shown =
      std::min(scale.x * to.width / picture.width, scale.y * to.height / picture.height);
  return shown > density_ * kMuchEnlarged ? density_ * 2 : density_;
}

void Canvas::DrawPicture(const Picture& picture, const Rect& to, const Paint& paint) {
  DrawPicturePart(picture, {Vec2{}, picture.size}, to, paint);
}

void Canvas::DrawPicturePart(const Picture& picture, const Rect& from, const Rect& to,
                             const Paint& paint) {
  if (!IsVisible(to)) return;
  // Called for what it does to `picture.painting`, which DrawPainted reads next.
  Painted(picture, DensityFor(from.GetSize(), to.GetSize()));
  DrawPainted(picture, from, to, paint);
}

// The corners keep their size, the edges stretch along one axis and the middle along both.
void Canvas::DrawNineSlice(const Picture& picture, const Rect& to, const Insets& slice,
                           const Paint& paint) {
  if (to.Empty() || !IsVisible(to)) return;
  Painted(picture, density_);
  // The source keeps a middle to stretch, even where the insets meet.
  const auto source_lines = [](float length, float low, float high) {
    // Slices a slightly shorter length, then gives the rest to the middle. For a length of 20 and
    // insets of 10 and 10, 19 is cut at 9.5 and 9.5, and moving the second line by 1 leaves a
    // middle from 9.5 to 10.5. With a length of 30 the insets fit, and the lines are 0, 10, 20 and
    // 30.
    std::array lines = SliceLines(0, std::max(length - 1, length / 2), low, high);
    lines[2] += length - lines[3];
    lines[3] = length;
    return lines;
  };
  const auto from_x = source_lines(picture.size.width, slice.left, slice.right);
  const auto from_y = source_lines(picture.size.height, slice.bottom, slice.top);
  const auto to_x = SliceLines(to.x, to.width, slice.left, slice.right);
  const auto to_y = SliceLines(to.y, to.height, slice.bottom, slice.top);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& x, const auto& y) {
        return Rect(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
      };
      // Where the target has no room for a middle, its cells are empty and DrawPainted drops them.
      DrawPainted(picture, cell(from_x, from_y), cell(to_x, to_y), paint);
    }
  }
}

// A picture that is shown larger is painted anew, perhaps after this frame has already used it.
const Painting& Canvas::Painted(const Picture& picture, float density) {
  if (!picture.NeedsPainting(density)) return picture.painting;
  // Shapes already in the list point to the old image, so it must be kept here before the new
  // painting takes its place.
  list_.outdated.push_back(picture.painting.image);
  return ResourceMgr::Instance().PicturePainting(picture, density);
}

void Canvas::DrawPainted(const Picture& picture, const Rect& from, const Rect& to,
                         const Paint& paint) {
  const Painting& painting = picture.painting;
  // The painting may cover only a part of the picture. What it lacks is cut from the source, and
  // MapRect cuts the target in the same proportion, so the rest is not stretched.
  const Rect part = from.Intersection(painting.area);
  if (!painting.image || part.Empty() || to.Empty()) return;
  const Rect target = MapRect(part, from, to);
  Rect uv = MapRect(part, painting.area, kWholeImage);
  // Areas count y upwards and images downwards. A strip from 0.1 to 0.4 above the bottom is from
  // 0.6 to 0.9 below the top.
  uv.y = 1 - uv.Top();
  const Color color = VertexColor(paint);
  AddQuad(Variant(*painting.image, target, uv), target, uv, {color, color, color, color}, true);
}

// Shows the part of a picture that lies within a polygon, whose points are in the same space as
// `to`.
void Canvas::DrawPictureInside(const Picture& picture, const Rect& to,
                               std::span<const Vec2> polygon) {
  if (to.Empty() || !IsVisible(to)) return;
  const Painting& painting = Painted(picture, DensityFor(picture.size, to.GetSize()));
  if (!painting.image) return;
  const Rect area = MapRect(painting.area, {Vec2{}, picture.size}, to);
  std::vector<Vertex> corners;
  for (const Vec2 point : polygon) {
    const Vec2 uv((point.x - area.x) / area.width, (area.Top() - point.y) / area.height);
    corners.push_back({point, VertexColor({}), uv});
  }
  // Beyond the area uv would leave 0 to 1, and on a shared texture page that means a neighbour's
  // pixels. It is cut before the transform, while the area is still an upright box.
  corners = ClipPolygon(corners, area);
  for (Vertex& corner : corners) corner.position = state_.to_pixels.Apply(corner.position);
  AddShape(Variant(*painting.image, area, kWholeImage), corners);
}

void Canvas::DrawImage(const Image& image, const Rect& to, const Paint& paint) {
  const Color color = VertexColor(paint);
  // Not snapped, so an image can move by less than a pixel.
  AddQuad(Variant(image, to, kWholeImage), to, kWholeImage, {color, color, color, color}, false);
}

// Takes a place in pixels and ignores the transform: one pixel of the image covers one on the
// screen, so no smaller variant is needed. Here y runs down, so the lowest y gets the top of the
// image.
void Canvas::Blit(const Image& image, Vec2 pixel, Color tint) {
  const Color color = VertexColor({tint});
  const Rect box(pixel, Size(image.Width(), image.Height()));
  const std::array<Vertex, 4> corners{{{pixel, color, {0, 0}},
                                       {{box.Right(), box.y}, color, {1, 0}},
                                       {{box.Right(), box.Top()}, color, {1, 1}},
                                       {{box.x, box.Top()}, color, {0, 1}}}};
  const Image& shown = state_.gray ? image.Gray() : image;
  // Most of a crowded frame's quads are glyphs, and nearly all of those need no clipping.
  Encloses(state_.clip, box) ? list_.Add(shown, corners) : AddShape(shown, corners);
}

// Both colors are premultiplied before the graphics card blends between them, so a fade to clear
// does not pick up the clear color's own hue.
void Canvas::FillGradient(const Rect& rect, Color top, Color bottom) {
  const Color high = VertexColor({top});
  const Color low = VertexColor({bottom});
  AddQuad(list_.white, rect, kWholeImage, {low, low, high, high}, true);
}

void Canvas::FillGradientAcross(const Rect& rect, Color left, Color right) {
  const Color first = VertexColor({left});
  const Color last = VertexColor({right});
  AddQuad(list_.white, rect, kWholeImage, {first, last, last, first}, true);
}

void Canvas::FillPolygon(std::span<const Vec2> points, Color color) {
  if (points.size() < 3 || color.a == 0) return;
  const std::vector<Vec2> outline = InPixels(points);
  // The solid core stops half a pixel inside the outline, and a band fades out until half a pixel
  // outside, which smooths the edge. The outline is in pixels first, so the band is one pixel wide
  // at any scale.
  const std::vector<Vec2> core = Outset(outline, -0.5F);
  const Color solid = VertexColor({color});
  for (const auto& [a, b, c] : Triangulate(core)) {
    AddShape(list_.white, std::array<Vertex, 3>{{{a, solid}, {b, solid}, {c, solid}}});
  }
  AddBand(core, solid, Outset(outline, 0.5F), kTransparent);
}

void Canvas::StrokePolygon(std::span<const Vec2> points, float width, Color color) {
  if (points.size() < 3 || width <= 0 || color.a == 0) return;
  const std::vector<Vec2> outline = InPixels(points);
  // The solid part is a pixel narrower than the line, and a fade of one pixel on each side makes
  // up for it. A width of 3 pixels is solid to 1 on either side of the outline and gone at 2, so
  // it is half strong at 1.5. Lines of a pixel or less have no solid part, only the two fades.
  const float half_core = std::max(0.0F, (width * PixelScale(state_.to_pixels).x - 1) / 2);
  const std::vector<Vec2> inner = Outset(outline, -half_core);
  const std::vector<Vec2> outer = Outset(outline, half_core);
  const Color solid = VertexColor({color});
  AddBand(Outset(outline, -half_core - 1), kTransparent, inner, solid);
  if (half_core > 0) AddBand(inner, solid, outer, solid);
  AddBand(outer, solid, Outset(outline, half_core + 1), kTransparent);
}

std::vector<Vec2> Canvas::InPixels(std::span<const Vec2> points) const {
  std::vector<Vec2> pixels;
  for (const Vec2 point : points) pixels.push_back(state_.to_pixels.Apply(point));
  return pixels;
}

void Canvas::AddBand(std::span<const Vec2> inner, Color inner_color, std::span<const Vec2> outer,
                     Color outer_color) {
  // Joins two rings point by point, so both need the same number of points in the same order. The
  // remainder closes the ring from the last point to the first.
  for (size_t i = 0; i < inner.size(); ++i) {
    const size_t next = (i + 1) % inner.size();
    AddShape(list_.white, std::array<Vertex, 4>{{{inner[i], inner_color},
                                                 {inner[next], inner_color},
                                                 {outer[next], outer_color},
                                                 {outer[i], outer_color}}});
  }
}

void Canvas::AddQuad(const Image& image, const Rect& to, const Rect& uv, const CornerColors& colors,
                     bool snap) {
  if (to.Empty()) return;
  std::array<Vertex, 4> corners{{{{to.x, to.Top()}, colors.top_left, uv.Corner()},
                                 {{to.Right(), to.Top()}, colors.top_right, {uv.Right(), uv.y}},
                                 {{to.Right(), to.y}, colors.bottom_right, {uv.Right(), uv.Top()}},
                                 {to.Corner(), colors.bottom_left, {uv.x, uv.Top()}}}};
  // Corners of a turned quad would each round their own way and bend its shape.
  snap = snap && IsUpright(state_.to_pixels);
  for (Vertex& corner : corners) {
    const Vec2 pixel = state_.to_pixels.Apply(corner.position);
    corner.position = snap ? Snap(pixel) : pixel;
  }
  AddShape(image, corners);
}

void Canvas::AddShape(const Image& image, std::span<const Vertex> corners) {
  // The Batcher counts two triangles fewer than corners for each shape, which needs at least three
  // corners.
  if (corners.size() < 3) return;
  Vec2 low = corners[0].position;
  Vec2 high = low;
  float sum = 0;
  for (const Vertex& corner : corners) {
    const Vec2 at = corner.position;
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    // One sum checks every coordinate: a NaN or infinity in any of them leaves it not finite. The
    // box cannot be relied on for this, since std::min and std::max may pass over a NaN.
    sum += at.x + at.y;
  }
  const Rect& clip = state_.clip;
  const Rect box(low, Size(high.x - low.x, high.y - low.y));
  if (!std::isfinite(sum) || box.Empty() || !box.Intersects(clip)) return;
  if (Encloses(clip, box)) {
    list_.Add(image, corners);
  } else if (const std::vector<Vertex> inside = ClipPolygon(corners, clip); inside.size() >= 3) {
    list_.Add(image, inside);
  }
}

// Premultiplied alpha lets both ways of blending share a draw call. A color with alpha 0 covers
// nothing of what is behind it and is simply added. The alpha must be cleared last, or
// premultiplying would turn the color black.
Color Canvas::VertexColor(const Paint& paint) const {
  Color color = Premultiplied(state_.tint == kWhite ? paint.tint : state_.tint * paint.tint);
  if (state_.gray) color = Grayed(color);
  return paint.blend == Blend::kAdd ? color.WithAlpha(0) : color;
}

const Image& Canvas::Variant(const Image& image, const Rect& to, const Rect& uv) const {
  // Bilinear filtering skips pixels of an image that is shown at half its size or less.
  constexpr float kHalfOrLess = 0.55F;
  constexpr int kSmallestToHalve = 8;
  const Vec2 scale = PixelScale(state_.to_pixels);
  const Image* chosen = &image;
  // Halves while both sides are shown at about half their size or less. An image 256 wide shown at
  // 64 pixels goes to 128, as 64 is below 140.8, then to 64, as 64 is below 70.4, and stops there.
  // `uv` counts in shares of the image, so it holds for each size.
  while (std::min(chosen->Width(), chosen->Height()) >= kSmallestToHalve &&
         to.width * scale.x < kHalfOrLess * uv.width * chosen->Width() &&
         to.height * scale.y < kHalfOrLess * uv.height * chosen->Height()) {
    chosen = &chosen->HalfSize();
  }
  return state_.gray ? chosen->Gray() : *chosen;
}

}  // namespace corvanth
