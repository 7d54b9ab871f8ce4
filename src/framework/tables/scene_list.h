#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/tables/config_manager.h"
#include "protocol/scene_type.h"

namespace corvanth {

struct SceneListRow {
  int id = 0;
  std::string name;
  std::optional<int> res_id;
  SceneType sceneType = SceneType::Common;
  // Where the map's picture starts, in tiles: tables that draw on the picture count from there.
  int res_x = 0;
  int res_y = 0;
  FIELDS(id, name, res_id, sceneType, res_x, res_y)
};

// Every scene there is, by scene id.
struct SceneListTable {
  static constexpr TableName kTable{"config_scenelist", TableFolder::kOlder};
  std::map<int, SceneListRow> rows;
  FIELDS(rows)
};

// Nothing for a scene that is not listed.
inline std::optional<SceneListRow> Config_scenelist(int scene_id) {
  const Table<SceneListTable> list;
  const auto found = list->rows.find(scene_id);
  return found == list->rows.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace corvanth
