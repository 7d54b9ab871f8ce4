/*
 * Holds a walking path and works jumps into it one leg at a time. Set stores the points, and
 * AdjustPosPath, run before a leg, looks for a jump zone ahead. It first makes the take-off the
 * current point, and on a later call, once that is reached, the landing. Both are written into the
 * same list that index_ counts through.
 */
#include "world/actors/role/jump_path.h"

#include "ui/render_unit.h"
#include "world/scene/game_map_helper.h"

namespace corvanth {
namespace {

using JumpZone = GameMapHelper::JumpZone;
using ZoneEnd = GameMapHelper::ZoneEnd;

Vec2 Ceil(Vec2 point) { return {std::ceil(point.x), std::ceil(point.y)}; }

}  // namespace

void JumpPath::Set(std::span<const TilePos> tiles) {
  Clear();
  if (tiles.size() < 2) return;
  // The start tile is left out, so index_ 1 means the first point to walk to.
  for (const TilePos tile : tiles.subspan(1)) points_.push_back({RenderUnit::LogicToWorld(tile)});
  index_ = 1;
}

void JumpPath::Clear() {
  points_.clear();
  index_ = 0;
}

double JumpPath::LengthFrom(Vec2 position) const {
  double length = 0;
  // The exchange yields the old position while moving on to the point: from 0, points at 3 and 7
  // add 3 and then 4.
  for (const PathPoint& point : Ahead())
    length += Distance(std::exchange(position, point.pos), point.pos);
  return length;
}

void JumpPath::AdjustPosPath(Vec2 position) {
  // A landing still ahead means that a jump is already planned, and a second one must not be
  // fitted over it.
  if (points_.empty() || std::ranges::any_of(Ahead(), &PathPoint::is_target_jumpnode)) return;
  const std::optional<JumpLink> link = GetJumpLink(position);
  if (!link) return;

  // index_ counts from 1, so index_ - 2 is the point just left.
  const bool has_reached_take_off = index_ > 1 && points_[index_ - 2].is_start_jumpnode;
  if (!has_reached_take_off && link->take_off != Ceil(position)) {
    MakeCurrent(link->take_off).is_start_jumpnode = true;
    return;
  }
  // Skips the points under the jump: with index_ 2 and one passed over, the landing goes in front
  // of the third point.
  index_ += link->passed_over;
  MakeCurrent(link->landing).is_target_jumpnode = true;
}

PathPoint& JumpPath::MakeCurrent(Vec2 position) {
  // Inserting at index_ - 1 makes the new point current and the old one next, with index_
  // unchanged. The returned reference lasts until the list next changes.
  if (Current().pos != position) points_.insert(points_.begin() + index_ - 1, {position});
  return points_[index_ - 1];
}

std::optional<JumpLink> JumpPath::GetJumpLink(Vec2 position) const {
  const GameMapHelper& map = HandleGameMapHandler();
  if (!map.GetIsInJumpNodeZone(RenderUnit::WorldToLogic(position))) return CalcJumpLink(position);
  // It may just have landed here, so the ground that it is leaving does not count.
  return CalcJumpLink(map.GetNotJumpZoneInLine(position, Current().pos).value_or(position));
}

std::optional<JumpLink> JumpPath::CalcJumpLink(Vec2 start) const {
  const GameMapHelper& map = HandleGameMapHandler();
  const std::optional<Vec2> take_off =
      map.GetJumpZonePosInLine(start, Current().pos, JumpZone::kNode, ZoneEnd::kFirst);
  if (!take_off) return std::nullopt;

  // Each search goes on along the route from where the last one ended.
  const std::span<const PathPoint> route = Ahead();
  Vec2 from = Ceil(*take_off);
  int passed_over = 0;
  const auto search = [&](JumpZone zone, ZoneEnd which) {
    // Both searches share passed_over and from, so the second resumes on the segment where the
    // first stopped.
    for (; passed_over < std::ssize(route); from = route[passed_over++].pos) {
      if (const auto found = map.GetJumpZonePosInLine(from, route[passed_over].pos, zone, which)) {
        from = *found;
        return true;
      }
    }
    return false;
  };
  // The order matters: first the gap itself, then the last node position beyond it. If either is
  // not found, there is no jump to plan.
  if (!search(JumpZone::kPath, ZoneEnd::kFirst) || !search(JumpZone::kNode, ZoneEnd::kLast)) {
    return std::nullopt;
  }
  return JumpLink{Ceil(*take_off), Ceil(from), passed_over};
}

}  // namespace corvanth
