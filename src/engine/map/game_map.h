#pragma once

#include "engine/map/map_layer.h"
#include "engine/map/tile_map.h"

namespace corvanth {

// The map of the scene being played: its zones and paths, its picture, and the camera over it.
class GameMap : public TileMap {
 public:
  GameMap(GameScene& scene, MapPlan plan, MapLayer::BlockPath block_path);
  ~GameMap();

  // The camera stops at the map's edges, but where the scene steps it past them to keep the role's
  // fight clear. Nothing is shown until it has been pointed somewhere.
  void SetViewCenter(Vec2 world);
  void SetCameraScale(float scale);
  void Update(double elapsed);
  // Whether everything in view has its picture: what a loading screen waits for.
  bool IsViewReady() const { return layer_.IsReady(); }

 private:
  Handle<GameScene> scene_;
  MapLayer layer_;
  std::optional<Vec2> view_center_;
};

}  // namespace corvanth
