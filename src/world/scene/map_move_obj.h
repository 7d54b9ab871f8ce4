#pragma once

#include "protocol/scene_vo.h"

namespace corvanth {

// Tracks an object that may be out of view, by carrying on the last move that the server told of.
class MapMoveObj {
 public:
  explicit MapMoveObj(const MapMoveVo& vo) : vo_(vo), left_(vo.distance) {}

  const MapMoveVo& GetVo() const { return vo_; }
  TilePos GetLogicPos() const;
  void Update(double elapsed);

 private:
  MapMoveVo vo_;
  double left_;  // Tiles.
};

}  // namespace corvanth
