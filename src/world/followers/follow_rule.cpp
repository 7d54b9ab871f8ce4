/*
 * Works out the next point for a follower to walk to, from where it stands and what it heads for;
 * nothing is kept between calls.
 */
#include "world/followers/follow_rule.h"

#include "ui/render_unit.h"

namespace corvanth {
namespace {

Vec2 TileCenter(Vec2 tiles) { return RenderUnit::LogicToWorldXY(tiles.x, tiles.y); }

}  // namespace

Vec2 FollowGoal(Vec2 from, TilePos owner, double stop_short) {
  const Vec2 way = InTiles(owner) - from;
  // With the owner 10 tiles off and a stop of 6, the goal lies 4 tiles along the way.
  return from + way.Normalized() * static_cast<float>(way.Length() - stop_short);
}

Vec2 StrollGoal(Vec2 from, Vec2 corner, int box_side) {
  const Vec2 way = corner - from;
  // Squares are compared: a side of 14 gives 392, about 19.8 tiles.
  const bool is_near = way.LengthSquared() <= static_cast<float>(2 * box_side * box_side);
  return is_near ? corner : from + way.Normalized();
}

std::optional<Vec2> WanderGoal(TilePos from, Vec2 target, int box_side) {
  const Vec2 way = target - InTiles(from);
  const bool is_near = way.LengthSquared() <= static_cast<float>(2 * box_side * box_side);
  const Vec2 middle{0.5, 0.5};
  const Vec2 goal = TileCenter(is_near ? target : InTiles(from) + middle + way.Normalized());
  if (goal == RenderUnit::LogicToWorld(from)) return std::nullopt;
  return goal;
}

}  // namespace corvanth
