#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/result.h"
#include "engine/map/path_finder.h"
#include "engine/map/zone.h"

namespace corvanth {

class ContentRoot;
struct MapPlan;

// The zones of a scene's tiles and the paths across them. It draws nothing and needs no singleton.
class TileMap {
 public:
  static Result<TileMap> Load(const ContentRoot& content, std::string_view path);
  explicit TileMap(const MapPlan& plan);

  int getLogicWidth() const { return columns_; }
  int getLogicHeight() const { return rows_; }
  Size WorldSize() const { return size_; }

  // ZONE_TYPE_BLOCK outside the map.
  int getZoneInfo(int x, int y) const;
  bool IsWalkable(TilePos tile) const { return IsWalkableCode(getZoneInfo(tile.x, tile.y)); }
  void SetZoneInfo(int x, int y, uint8_t zone);
  // Back to what the map file says.
  void RestoreZoneInfo(int x, int y);

  // While blocks are ignored, every path is a straight line. The zones stay what they are.
  void SetIgnoreBlock(bool ignore) { ignore_block_ = ignore; }

  // Finds the way to within `range` tiles of `to`, and returns its number of points: the start,
  // then the end of each straight leg. 1 means near enough already, 0 that there is no way. The
  // way may cross gaps that have to be jumped.
  int findPath(TilePos from, TilePos to, int range = 0);
  // A point of the last path found; tile (0, 0) for an index that it lacks.
  TilePos getFindPathPoint(int index) const;
  std::span<const TilePos> LastPath() const { return path_; }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < columns_ && y < rows_; }
  void FindStraightPath(TilePos from, TilePos to, int range);
  void Straighten(std::span<const TilePos> corners);

  Size size_;
  int columns_;
  int rows_;
  std::vector<uint8_t> original_zones_;
  std::vector<uint8_t> zones_;
  bool ignore_block_ = false;
  PathFinder finder_;
  std::vector<TilePos> path_;
};

}  // namespace corvanth
