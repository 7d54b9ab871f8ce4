#pragma once

#include <optional>
#include <vector>

#include "world/scene/move_to_pos_cache.h"

// The ways between scenes, worked out from the doors in their tables.

namespace corvanth {

// The doors to pass, in order; none when there is no way. The search is depth-first, so where the
// doors form loops the route need not be the shortest.
std::vector<ScenePathNode> GetScenePath(int from_scene_id, int to_scene_id);

// Where a role that travels from one scene to the other arrives.
std::optional<TilePos> GetTargetScenePos(int from_scene_id, int to_scene_id);

struct NpcPlace {
  int scene_id = 0;
  TilePos tile;
};

// Searches the open world only.
std::optional<NpcPlace> FindNpcPlace(int npc_id);

}  // namespace corvanth
