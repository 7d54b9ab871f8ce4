/*
 * Works out routes between scenes by following the doors in their configs, and finds where a
 * traveller arrives or where an NPC stands. RouteSearch walks the doors recursively and keeps the
 * current way in one shared trail; GetScenePath runs it, and GetTargetScenePos falls back on that
 * route when there is no direct entrance.
 */
#include "world/logic/scene_routes.h"

#include <set>

#include "base/maths.h"
#include "framework/tables/scene_config.h"
#include "world/scene/scene_doors.h"

namespace corvanth {
namespace {

constexpr size_t kMostDoors = 200;

struct RouteSearch {
  int target_scene_id = 0;
  std::set<int> checked = {};
  std::vector<ScenePathNode> trail = {};  // The doors that led to the scene being read.
  std::vector<ScenePathNode> last_found = {};

  void FindScenePathNode(int scene_id) {
    const std::shared_ptr<const SceneConfig> scene = GetSceneConfig(scene_id);
    // The insert stands last, so a scene refused for the length of the trail is not marked and can
    // still be read by a shorter way. Marking each scene once is what ends loops of doors.
    if (!scene || trail.size() >= kMostDoors || !checked.insert(scene_id).second) return;
    for (const SceneDoor& door : scene->doors) {
      if (!door.to_scene_id) continue;
      const bool is_goal = door.to_scene_id == target_scene_id;
      trail.push_back({scene_id, *door.to_scene_id, door.id, door.Tile()});
      if (is_goal) {
        last_found = trail;
      } else {
        FindScenePathNode(*door.to_scene_id);
      }
      trail.pop_back();
      // Ends the reading of this scene only; the callers go on with their other doors, and a later
      // find replaces last_found. If A has doors to B and then T, and B has one to T, the route
      // through B is found first and then replaced by A's own door.
      if (is_goal) return;
    }
  }
};

}  // namespace

std::vector<ScenePathNode> GetScenePath(int from_scene_id, int to_scene_id) {
  RouteSearch search{.target_scene_id = to_scene_id};
  search.FindScenePathNode(from_scene_id);
  return search.last_found;
}

std::optional<TilePos> GetTargetScenePos(int from_scene_id, int to_scene_id) {
  if (const auto entrance = SceneDoors::GetEntrance(from_scene_id, to_scene_id)) return entrance;
  const std::vector<ScenePathNode> route = GetScenePath(from_scene_id, to_scene_id);
  if (route.empty()) return {};
  // The last node's scene_id is the scene just before the target, so this asks for the target's
  // door that belongs to that neighbour.
  return SceneDoors::GetSceneDoorPos(to_scene_id, route.back().scene_id);
}

std::optional<NpcPlace> FindNpcPlace(int npc_id) {
  const Table<SceneListTable> list;
  for (const auto& [scene_id, row] : list->rows) {
    if (row.sceneType != SceneType::Common) continue;
    const std::shared_ptr<const SceneConfig> scene = GetSceneConfig(scene_id);
    const ScenePlacement* npc = scene ? FindBy(scene->npcs, &ScenePlacement::id, npc_id) : nullptr;
    if (npc) return NpcPlace{scene_id, npc->Tile()};
  }
  return {};
}

}  // namespace corvanth
