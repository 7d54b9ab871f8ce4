/*
 * Keeps two copies of a map's zone codes, the planned one and one that can change, and mirrors the
 * second into the path finder as open or closed tiles. Changes go through SetZoneInfo, which keeps
 * those two in step. Each search replaces path_, whose points stay readable until the next one.
 */
#include "engine/map/tile_map.h"

#include "base/maths.h"
#include "engine/map/map_reader.h"

namespace corvanth {

Result<TileMap> TileMap::Load(const ContentRoot& content, std::string_view path) {
  const Result<MapPlan> plan = ReadMapPlan(content, path);
  if (!plan) return plan.GetError();
  return TileMap(*plan);
}

TileMap::TileMap(const MapPlan& plan)
    : size_(plan.size),
      columns_(plan.columns),
      rows_(plan.rows),
      original_zones_(plan.zones),
      zones_(plan.zones.size()),
      finder_(columns_, rows_) {
  path_.reserve(zones_.size());
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < columns_; ++x) RestoreZoneInfo(x, y);
  }
}

int TileMap::getZoneInfo(int x, int y) const {
  return Inside(x, y) ? zones_[y * columns_ + x] : ZONE_TYPE_BLOCK;
}

void TileMap::SetZoneInfo(int x, int y, uint8_t zone) {
  if (!Inside(x, y)) return;
  zones_[y * columns_ + x] = zone;
  // Jump path tiles count as open here, though IsWalkable refuses them.
  finder_.SetOpen({x, y}, zone != ZONE_TYPE_BLOCK);
}

void TileMap::RestoreZoneInfo(int x, int y) {
  if (Inside(x, y)) SetZoneInfo(x, y, original_zones_[y * columns_ + x]);
}

int TileMap::findPath(TilePos from, TilePos to, int range) {
  path_.clear();
  if (ignore_block_) {
    FindStraightPath(from, to, range);
  } else {
    Straighten(finder_.Find(from, to, range));
  }
  return static_cast<int>(path_.size());
}

TilePos TileMap::getFindPathPoint(int index) const {
  const TilePos* point = At(path_, index);
  return point ? *point : TilePos{};
}

void TileMap::FindStraightPath(TilePos from, TilePos to, int range) {
  if (!Inside(from.x, from.y) || !Inside(to.x, to.y)) return;
  path_.push_back(from);
  const double length = std::sqrt(DistanceSquared(from, to));
  // Also keeps a length of 0 out of the division below.
  if (length <= std::max(range, 0)) return;
  // Cutting the fractions off moves the end toward the target, so it stays in range.
  const double short_by = std::max(range, 0) / length;
  // From (0, 0) to (3, 4) with range 2, short_by is 2 / 5 = 0.4; the offsets -1.2 and -1.6 are cut
  // to -1, so the end is (2, 3).
  path_.push_back({to.x + static_cast<int>((from.x - to.x) * short_by),
                   to.y + static_cast<int>((from.y - to.y) * short_by)});
}

// Drops the corners that a straight line can skip, so that a figure crosses open ground directly.
void TileMap::Straighten(std::span<const TilePos> corners) {
  for (size_t i = 0; i < corners.size(); ++i) {
    const bool inner = i > 0 && i + 1 < corners.size();
    // The first corner is not inner, so path_ has a last point by the time back() is called. That
    // point is the last one kept, not simply the corner before.
    if (!inner || !finder_.IsLineOpen(path_.back(), corners[i + 1])) path_.push_back(corners[i]);
  }
}

}  // namespace corvanth
