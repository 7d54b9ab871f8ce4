#pragma once

#include <vector>

#include "engine/nodes/node.h"

namespace corvanth {

// Fills its content size with a colour, or with one that changes from top to bottom.
class ColorRect : public Node {
 public:
  explicit ColorRect(Color color = kWhite, Size size = {});

  void SetColor(Color color) { SetGradient(color, color); }
  void SetGradient(Color top, Color bottom);
  Color GetColor() const { return top_; }

  void Draw(Canvas& canvas) const override;

 private:
  Color top_;
  Color bottom_;
};

// Keeps and shows smooth-edged figures, given in its own space.
class DrawNode : public Node {
 public:
  void Clear() { figures_.clear(); }
  bool IsEmpty() const { return figures_.empty(); }
  // The polygon is closed, and must not cross itself.
  void AddPolygon(std::vector<Vec2> points, Color fill, float outline_width = 0,
                  Color outline = kTransparent);
  void AddRect(const Rect& rect, Color fill, float outline_width = 0, Color outline = kTransparent);
  void AddCircle(Vec2 center, float radius, Color fill, float outline_width = 0,
                 Color outline = kTransparent);
  void AddLine(Vec2 from, Vec2 to, float width, Color color);

  void Draw(Canvas& canvas) const override;

 private:
  struct Figure {
    std::vector<Vec2> points;
    Color fill;
    float outline_width = 0;
    Color outline;
    Rect bounds;
  };

  std::vector<Figure> figures_;
};

}  // namespace corvanth
