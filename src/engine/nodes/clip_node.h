#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/graphics/draw_list.h"
#include "engine/nodes/node.h"

namespace corvanth {

struct Picture;

// Shows its children only inside a shape that fills its content size: a circle, or the visible
// pixels of a picture. They are redrawn in software whenever they change, so it is meant for small
// things such as portraits. For a rectangle, use Node::SetClipsChildren.
class ClipNode : public Node {
 public:
  // A circle.
  explicit ClipNode(Size size = {});
  ClipNode(Size size, std::string_view stencil_path);
  ~ClipNode() override;

  // An empty path goes back to the circle.
  void SetStencil(std::string_view path);

  bool HitTest(Vec2 local) const override;
  void DrawWithChildren(Canvas& canvas) const override;

 private:
  float Coverage(Vec2 local, float density) const;
  void Redraw(float density) const;

  std::shared_ptr<const Picture> stencil_;
  mutable DrawList children_;
  mutable std::unique_ptr<Image> image_;
  mutable uint64_t drawn_ = 0;  // A digest of what the image shows.
};

}  // namespace corvanth
