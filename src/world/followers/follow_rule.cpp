#include "world/followers/follow_rule.h"

#include "ui/render_unit.h"

namespace corvanth {
namespace {

Vec2 InTiles(TilePos tile) { return {tile.x, tile.y}; }
Vec2 TileCenter(Vec2 tiles) { return RenderUnit::LogicToWorldXY(tiles.x, tiles.y); }

}  // namespace

Vec2 FollowGoal(TilePos from, TilePos owner, double stop_short) {
  return TileCenter(InTiles(owner) - (InTiles(owner) - InTiles(from)).Normalized() * stop_short);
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
