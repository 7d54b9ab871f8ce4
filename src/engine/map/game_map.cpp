/*
 * Joins a map to its scene: the scene is given the world's size and the camera, and the picture is
 * updated once a view centre is known. The scene may go first, so its handle is tested before use.
 */
#include "engine/map/game_map.h"

#include "engine/stage/game_scene.h"

namespace corvanth {

// The base is initialised before the members, so TileMap reads the plan before it is moved into
// the layer.
GameMap::GameMap(GameScene& scene, MapPlan plan, MapLayer::BlockPath block_path)
    : TileMap(plan), scene_(scene), layer_(scene, std::move(plan), std::move(block_path)) {
  scene.SetWorldSize(WorldSize());
}

GameMap::~GameMap() {
  if (scene_) scene_->SetWorldSize({});
}

void GameMap::SetViewCenter(Vec2 world) {
  view_center_ = world;
  if (scene_) scene_->SetViewCenter(world);
}

void GameMap::SetCameraScale(float scale) {
  if (scene_) scene_->SetCameraScale(scale);
}

void GameMap::Update(double elapsed) {
  if (view_center_) layer_.Update(elapsed, *view_center_);
}

}  // namespace corvanth
