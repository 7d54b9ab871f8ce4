#pragma once

#include <span>
#include <typeinfo>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace corvanth {

class Node;
struct Painting;
struct Picture;

struct Paint {
  Color tint = kWhite;
  Blend blend = Blend::kNormal;
};

// What a node draws on, in its own space. The node's placement, flip, tint, greyness and clipping
// are applied to everything; what falls outside the clip is dropped before it is painted.
class Canvas {
 public:
  // `to_pixels` maps points to the target's pixels, y down; `bounds` is in those pixels.
  Canvas(DrawList& list, const Transform& to_pixels, const Rect& bounds, float density);

  // Upright edges land on whole pixels: pictures stay sharp and neighbours show no seam.
  void DrawPicture(const Picture& picture, const Rect& to, const Paint& paint = {});
  // `from` is in the picture's points.
  void DrawPicturePart(const Picture& picture, const Rect& from, const Rect& to,
                       const Paint& paint = {});
  void DrawNineSlice(const Picture& picture, const Rect& to, const Insets& slice,
                     const Paint& paint = {});
  // The part of a picture, stretched over `to`, that lies in a convex polygon.
  void DrawPictureInside(const Picture& picture, const Rect& to, std::span<const Vec2> polygon);
  // Exactly where it is told, for things that move smoothly.
  void DrawImage(const Image& image, const Rect& to, const Paint& paint = {});
  // Pixel for pixel, its top-left corner at a pixel of the target.
  void Blit(const Image& image, Vec2 pixel, Color tint = kWhite);

  void FillRect(const Rect& rect, Color color) { FillGradient(rect, color, color); }
  void FillGradient(const Rect& rect, Color top, Color bottom);
  void FillGradientAcross(const Rect& rect, Color left, Color right);
  // Any polygon that does not cross itself. Edges are smoothed.
  void FillPolygon(std::span<const Vec2> points, Color color);
  void StrokePolygon(std::span<const Vec2> points, float width, Color color);

  // These three hold for the rest of this node's Draw. The first moves the origin to the nearest
  // whole pixel; the second swaps left and right about the origin.
  void SnapOrigin();
  void Mirror();
  void ClipTo(const Rect& rect);

  bool IsVisible(const Rect& rect) const;
  // The box around what can be seen, in the node's space.
  Rect VisibleRect() const;
  const Transform& ToPixels() const { return state_.to_pixels; }
  // The screen's pixels per point.
  float Density() const { return density_; }
  // The density at which a picture of that size, drawn over `to`, should be painted.
  float DensityFor(Size picture, Size to) const;

  // A tree drawn in layers is walked once per layer, the pass, numbered from 1 (0: not in layers).
  // While pictures are hidden a walk only places nodes, for the layers of this pass nested below.
  // Both hold until the end of the node being drawn.
  int LayerPass() const { return state_.layer_pass; }
  void SetLayerPass(int pass) { state_.layer_pass = pass; }
  bool HidesPictures() const { return state_.hides_pictures; }
  void HidePictures(bool hidden) { state_.hides_pictures = hidden; }

  // Draws a node, placed in the current space, with all that is below it.
  void DrawTree(const Node& node);
  // The node's children and own picture, in the node's space.
  void DrawContents(const Node& node);
  // The children of a node that draws no picture of its own, in one pass. Those of exactly the
  // type `leaf`, which must not draw themselves their own way, and without children, are each
  // placed and drawn in one step, exactly as DrawTree would; the others are drawn by DrawTree.
  void DrawChildren(const Node& node, const std::type_info& leaf);

 private:
  struct State {
    Transform to_pixels;
    Rect clip;
    Color tint;
    bool gray = false;
    int layer_pass = 0;
    bool hides_pictures = false;
  };

  struct CornerColors {
    Color bottom_left, bottom_right, top_right, top_left;
  };

  void DrawOwnPicture(const Node& node);
  void DrawLeaf(const Node& node);
  const Painting& Painted(const Picture& picture, float density);
  void DrawPainted(const Picture& picture, const Rect& from, const Rect& to, const Paint& paint);
  void AddQuad(const Image& image, const Rect& to, const Rect& uv, const CornerColors& colors,
               bool snap);
  void AddShape(const Image& image, std::span<const Vertex> corners);
  // Fills the space between two rings of as many points.
  void AddBand(std::span<const Vec2> inner, Color inner_color, std::span<const Vec2> outer,
               Color outer_color);
  std::vector<Vec2> InPixels(std::span<const Vec2> points) const;
  Color VertexColor(const Paint& paint) const;
  const Image& Variant(const Image& image, const Rect& to, const Rect& uv) const;

  DrawList& list_;
  float density_;
  State state_;
};

}  // namespace corvanth
