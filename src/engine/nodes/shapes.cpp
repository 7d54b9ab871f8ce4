/*
 * Draws plain or graded rectangles and lists of polygons. Rectangles, circles and lines given to a
 * DrawNode all become polygons in AddPolygon, which tidies the points and stores bounds that let
 * Draw pass over figures out of view.
 */
#include "engine/nodes/shapes.h"

#include <algorithm>
#include <utility>

#include "base/maths.h"
#include "engine/graphics/canvas.h"

namespace corvanth {

ColorRect::ColorRect(Color color, Size size) : top_(color), bottom_(color) { SetContentSize(size); }

void ColorRect::SetGradient(Color top, Color bottom) {
  top_ = top;
  bottom_ = bottom;
}

void ColorRect::Draw(Canvas& canvas) const {
  if (top_.a > 0 || bottom_.a > 0) canvas.FillGradient(LocalBounds(), top_, bottom_);
}

void DrawNode::AddPolygon(std::vector<Vec2> points, Color fill, float outline_width,
                          Color outline) {
  // Repeated neighbours go, and a last point equal to the first, as the polygon closes itself. A
  // line of width 0 shrinks to two points this way and is not kept.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  if (points.size() < 3) return;
  Rect bounds(points.front(), {});
  for (const Vec2 point : points) bounds = bounds.Union({point, {}});
  figures_.push_back(
      {std::move(points), fill, outline_width, outline, bounds.Expanded(outline_width + 1)});
}

void DrawNode::AddRect(const Rect& rect, Color fill, float outline_width, Color outline) {
  AddPolygon(
      {rect.Corner(), {rect.Right(), rect.y}, {rect.Right(), rect.Top()}, {rect.x, rect.Top()}},
      fill, outline_width, outline);
}

void DrawNode::AddCircle(Vec2 center, float radius, Color fill, float outline_width,
                         Color outline) {
  // A radius of 5 gives 16 sides, 40 gives 40, and 200 gives 72.
  const int sides = std::clamp(RoundToInt(radius), 16, 72);
  std::vector<Vec2> points;
  for (int i = 0; i < sides; ++i) {
    points.push_back(center + Vec2::FromAngle(2 * kPi * i / sides) * radius);
  }
  AddPolygon(std::move(points), fill, outline_width, outline);
}

void DrawNode::AddLine(Vec2 from, Vec2 to, float width, Color color) {
  // The line's direction turned a quarter, half the width long: from (0,0) to (10,0) at width 4 it
  // is (0,-2).
  const Vec2 side = Vec2(to.y - from.y, from.x - to.x).Normalized() * (width / 2);
  AddPolygon({from + side, to + side, to - side, from - side}, color);
}

void DrawNode::Draw(Canvas& canvas) const {
  for (const Figure& figure : figures_) {
    if (!canvas.IsVisible(figure.bounds)) continue;
    canvas.FillPolygon(figure.points, figure.fill);
    canvas.StrokePolygon(figure.points, figure.outline_width, figure.outline);
  }
}

}  // namespace corvanth
