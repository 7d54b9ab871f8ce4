/*
 * Transforms a box through its centre and inverts a transform.
 */
#include "base/geometry.h"

namespace corvanth {

Rect Transform::Apply(const Rect& rect) const {
  const Vec2 center = Apply(rect.Center());
  // Absolute values add up the reach of both sides whatever their direction: a quarter turn (a =
  // 0, b = 1, c = -1, d = 0) makes a 4 by 2 box 2 wide and 4 high.
  const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
  const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
  return {center.x - width / 2, center.y - height / 2, width, height};
}

Transform Transform::Inverse() const {
  constexpr float kNowhere = -1e9F;
  const float determinant = a * d - b * c;
  if (determinant == 0) return {0, 0, 0, 0, kNowhere, kNowhere};
  Transform inverse{d / determinant, -b / determinant, -c / determinant, a / determinant};
  // tx and ty are still zero here, so Apply uses just the four factors.
  const Vec2 origin = inverse.Apply(Vec2{-tx, -ty});
  inverse.tx = origin.x;
  inverse.ty = origin.y;
  return inverse;
}

}  // namespace corvanth
