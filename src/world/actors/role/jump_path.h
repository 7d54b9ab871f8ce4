#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/geometry.h"

namespace corvanth {

struct PathPoint {
  Vec2 pos;                         // World pixels.
  bool is_start_jumpnode = false;   // A jump takes off here.
  bool is_target_jumpnode = false;  // It is reached by a jump.
};

struct JumpLink {
  Vec2 take_off;
  Vec2 landing;
  int passed_over = 0;  // Points of the path that lie under the jump.
};

// The path that a role is walking, into which the jumps over the map's gaps are fitted as it goes.
class JumpPath {
 public:
  // From a found path, whose first tile is the start.
  void Set(std::span<const TilePos> tiles);
  void Clear();
  void Advance() { ++index_; }
  // Plans the next jump, if one lies ahead. Run it before each leg.
  void AdjustPosPath(Vec2 position);
  std::optional<JumpLink> GetJumpLink(Vec2 position) const;

  const std::vector<PathPoint>& Points() const { return points_; }
  // Of the point being walked to, from 1; 0 without a path.
  int Index() const { return index_; }
  // There must be a path.
  const PathPoint& Current() const { return points_[index_ - 1]; }
  bool HasNext() const { return index_ < std::ssize(points_); }
  double LengthFrom(Vec2 position) const;

 private:
  // From the current point on.
  std::span<const PathPoint> Ahead() const {
    return std::span(points_).subspan(std::max(0, index_ - 1));
  }
  std::optional<JumpLink> CalcJumpLink(Vec2 start) const;
  // The current point if it lies there, and otherwise a new one before it.
  PathPoint& MakeCurrent(Vec2 position);

  std::vector<PathPoint> points_;
  int index_ = 0;
};

}  // namespace corvanth
