#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/token.h"

namespace corvanth {

class Scene;

// The types of door that do something other than transport: see PlaceSeams::door_actions.
namespace DoorType {
inline constexpr int kDungeonExit = 1;
inline constexpr int kTeamDungeonRoom = 10;
inline constexpr int kEndlessRealmLevel = 11;
}  // namespace DoorType

// Places the scene's doors, and acts when the main role walks into one.
class SceneDoors {
 public:
  explicit SceneDoors(Scene& scene);

  // The table's doors, in the types of scene that have them from the start.
  void InitClientObj();
  void InitDoorList();
  void Clear() { is_in_door_.reset(); }

  // Where a role that comes from one scene arrives in the other.
  static std::optional<TilePos> GetEntrance(int from_scene_id, int to_scene_id);
  static std::optional<TilePos> GetSceneDoorPos(int scene_id, int to_scene_id);

 private:
  void OnMainRolePosChange(TilePos tile);

  Scene& scene_;
  // Unknown until the first step in a scene, so that a role that arrives in a door stays.
  std::optional<bool> is_in_door_;
  Token pos_change_;
};

}  // namespace corvanth
