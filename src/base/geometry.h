#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <concepts>

#include "base/fields.h"

// Screen points and world pixels. The y axis points up everywhere.

namespace corvanth {

// A coordinate given as any kind of number, so that `{column * 80, 0.5}` needs no casts.
template <typename T>
concept Number = std::integral<T> || std::floating_point<T>;

struct Vec2 {
  float x = 0;
  float y = 0;
  FIELDS(x, y)

  constexpr Vec2() = default;
  constexpr Vec2(Number auto at_x, Number auto at_y)
      : x(static_cast<float>(at_x)), y(static_cast<float>(at_y)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
  // Radians, anticlockwise from the x axis.
  float Angle() const { return std::atan2(y, x); }
  // The zero vector stays zero.
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
  static Vec2 FromAngle(double radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, double t) { return from + (to - from) * t; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

struct Size {
  float width = 0;
  float height = 0;
  FIELDS(width, height)

  constexpr Size() = default;
  constexpr Size(Number auto wide, Number auto high)
      : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

  constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
  constexpr Vec2 Center() const { return {width / 2, height / 2}; }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
};

// x and y are the lower-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  FIELDS(x, y, width, height)

  constexpr Rect() = default;
  constexpr Rect(Vec2 corner, Size size)
      : x(corner.x), y(corner.y), width(size.width), height(size.height) {}
  constexpr Rect(Number auto left, Number auto bottom, Number auto wide, Number auto high)
      : Rect(Vec2(left, bottom), Size(wide, high)) {}

  constexpr bool operator==(const Rect&) const = default;
  constexpr float Right() const { return x + width; }
  constexpr float Top() const { return y + height; }
  constexpr Vec2 Corner() const { return {x, y}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr Size GetSize() const { return {width, height}; }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }

  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x < Right() && point.y >= y && point.y < Top();
  }
  constexpr bool Intersects(const Rect& other) const {
    return x < other.Right() && other.x < Right() && y < other.Top() && other.y < Top();
  }
  constexpr Rect Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.0F, std::min(Right(), other.Right()) - left),
            std::max(0.0F, std::min(Top(), other.Top()) - bottom)};
  }
  constexpr Rect Union(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(Right(), other.Right()) - left,
            std::max(Top(), other.Top()) - bottom};
  }
  constexpr Rect Expanded(float margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
};

// Distances in from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  FIELDS(left, top, right, bottom)
};

// A logic tile of the map.
struct TilePos {
  int x = 0;
  int y = 0;
  FIELDS(x, y)

  constexpr auto operator<=>(const TilePos&) const = default;
};

// In real numbers, because tiles from the network can be too far apart for an int.
constexpr double DistanceSquared(TilePos a, TilePos b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  return dx * dx + dy * dy;
}

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright box around a transformed rectangle.
  Rect Apply(const Rect& rect) const;
  // `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    const Vec2 origin = Apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
  // A transform that flattens has no inverse; its result lies outside everything.
  Transform Inverse() const;
};

}  // namespace corvanth
