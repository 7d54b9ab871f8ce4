/*
 * Loads a scene from its numbered table, and finds an arrival door in two steps: the scene pair
 * gives a door id, then the target's doors are searched for it.
 */
#include "framework/tables/scene_config.h"

#include "base/maths.h"

namespace corvanth {

Result<SceneConfig> ReadSceneConfig(const ContentRoot& content, int scene_id) {
  const std::string file = Format("scene_%d", scene_id);
  SceneConfig scene;
  const Result<> read =
      ReadTable(content, {.name = file, .folder = TableFolder::kScenes, .partial = true},
                ValueRef::Of(scene));
  // Whatever reached `scene` before the failure is dropped with it.
  if (!read) return read.GetError();
  return scene;
}

const SceneDoor* EntranceTable::ArrivalDoor(int from_scene_id, const SceneConfig& to) const {
  const EntranceRow* row = FindIf(entrance_list, [&](const EntranceRow& entrance) {
    return entrance.scene_id == from_scene_id && entrance.to_scene_id == to.id;
  });
  return row ? FindBy(to.doors, &SceneDoor::id, row->door_id) : nullptr;
}

}  // namespace corvanth
