#pragma once

#include "base/geometry.h"
#include "protocol/scene_vo.h"

namespace corvanth {

// Tracks an object that may be out of view, by carrying on the last move that the server told of.
class MapMoveObj {
 public:
  // `now` is the frame time at which the server's word arrived: the move runs from then.
  MapMoveObj(const MapMoveVo& vo, double now);

  const MapMoveVo& GetVo() const { return vo_; }
  // In logic tiles, between tiles while the move runs.
  Vec2 GetLogicPos() const { return {vo_.pos_x, vo_.pos_y}; }
  // The tile under that point, to walk to.
  TilePos GetTile() const;
  // Advances by the time since the last advance, so that a record made in the middle of a frame
  // does not move for the part of the frame before it existed.
  void Update(double now);

 private:
  MapMoveVo vo_;
  bool is_moving_ = false;
  double last_time_ = 0;
  double covered_ = 0;  // Tiles.
};

}  // namespace corvanth
