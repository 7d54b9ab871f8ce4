#pragma once

#include <span>

#include "base/geometry.h"

namespace corvanth::GameMath {

// The four ways that a figure can face.
inline constexpr int DirUp = 0;
inline constexpr int DirRight = 1;
inline constexpr int DirDown = 2;
inline constexpr int DirLeft = 3;

// Figures look best from the side, so only a move within 30 degrees of the vertical faces up or
// down. No move at all faces down.
int GetDirectionNumber(Vec2 delta);
inline int Radian2DirNumber(double radians) { return GetDirectionNumber(Vec2::FromAngle(radians)); }

struct ResDirection {
  int dir_number = DirDown;
  bool flip_x = false;

  bool operator==(const ResDirection&) const = default;
};

// Sheets hold no frames that face left: those that face right are mirrored.
constexpr ResDirection GetResDirNumAndFlipFlag(int dir_number) {
  return dir_number == DirLeft ? ResDirection{DirRight, true} : ResDirection{dir_number, false};
}

// Between the bounds, which may come in either order. Whole bounds are both included.
int Rand(int low, int high);
double Rand(double low, double high);

// The nearest number that has so many decimal places.
double GetPreciseDecimal(double value, int places);

bool IsInPolygon(std::span<const Vec2> corners, Vec2 point);

}  // namespace corvanth::GameMath
