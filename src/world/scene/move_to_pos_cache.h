#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/token.h"
#include "protocol/scene_obj_type.h"

namespace corvanth {

class SceneObj;

// A door on the way to another scene.
struct ScenePathNode {
  int scene_id = 0;
  int to_scene_id = 0;
  int door_id = 0;
  TilePos tile;
};

// The reasons for a movement that change how it is made.
namespace CacheReason {
inline constexpr std::string_view kGeneralTask = "general_task";
inline constexpr std::string_view kEscortRescue = "husong_jiuyuan";
inline constexpr std::string_view kDemonDescent = "moshen_jianglin";
inline constexpr std::string_view kActivity = "act_fly";
inline constexpr std::string_view kEventScene = "fly_event_scene";
inline constexpr std::string_view kBossScene = "fly_boss_scene";
inline constexpr std::string_view kTreasureDig = "wabao";
}  // namespace CacheReason

// Where the main role is being sent, and what it is to do there. It outlives scene changes.
struct MoveToPosCache {
  int x = -1;
  int y = -1;
  int distance = 0;  // How near to the target the move stops, in tiles.
  int skill_index = 0;
  int is_specialskill = 0;
  Handle<SceneObj> target_obj;
  int target_obj_id = -1;
  int target_cfg_id = -1;  // An NPC's, monster's or gather's id.
  SceneObjType target_obj_type = SceneObjType::Unknown;
  int task_id = -1;
  int fly_random_range = 0;
  std::optional<std::vector<ScenePathNode>> scene_path;
  std::string cache_reason;
  Token delay_arriveOperate_timer;

  bool HasTile() const { return x != -1 && y != -1; }
  TilePos Tile() const { return {x, y}; }
  void SetTile(TilePos tile) {
    x = tile.x;
    y = tile.y;
  }
};

}  // namespace corvanth
