#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "framework/tables/scene_list.h"

namespace corvanth {

// A monster, NPC, gather or decoration that a scene table places. `id` is its row's key.
struct ScenePlacement {
  int id = 0;
  std::string name;
  int x = 0;
  int y = 0;
  FIELDS(id, name, x, y)

  TilePos Tile() const { return {x, y}; }
};

struct SceneDoor {
  int id = 0;
  std::string name;
  int type = 0;
  int x = 0;
  int y = 0;
  std::optional<int> to_scene_id;
  int level = 0;  // The least that a role needs to pass.
  FIELDS(id, name, type, x, y, to_scene_id, level)

  TilePos Tile() const { return {x, y}; }
};

struct SceneConfig {
  int id = 0;
  std::string name;
  SceneType scene_type = SceneType::Common;
  int width = 0;  // World pixels.
  int height = 0;
  TilePos entry_point;
  std::vector<ScenePlacement> monsters;
  std::vector<ScenePlacement> npcs;
  std::vector<ScenePlacement> gathers;
  std::vector<ScenePlacement> decorations;
  std::vector<SceneDoor> doors;
  FIELDS(id, name, scene_type, width, height, entry_point, monsters, npcs, gathers, decorations,
         doors)
};

// Null for a scene that is not listed, or whose table cannot be read.
inline std::shared_ptr<const SceneConfig> GetSceneConfig(int scene_id) {
  return ConfigManager::GetSceneConfig<SceneConfig>(scene_id);
}

// The same without the store, for the practice server.
Result<SceneConfig> ReadSceneConfig(const ContentRoot& content, int scene_id);

// Going from one scene to another, a role arrives at the door `door_id` of the second.
struct EntranceRow {
  int scene_id = 0;
  int to_scene_id = 0;
  int door_id = 0;
  FIELDS(scene_id, to_scene_id, door_id)
};

struct EntranceTable {
  static constexpr TableName kTable{"entrance_auto"};
  std::vector<EntranceRow> entrance_list;
  FIELDS(entrance_list)

  // Null without a row for the pair, or when `to` lacks the row's door.
  const SceneDoor* ArrivalDoor(int from_scene_id, const SceneConfig& to) const;
};

}  // namespace corvanth
