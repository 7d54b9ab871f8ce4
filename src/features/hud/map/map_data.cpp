/*
 * Answers the map's questions from the mirrored line info, the world map table and the scenes'
 * door lists. It changes nothing: a refusal comes back as text for the caller to show.
 */
#include "features/hud/map/map_data.h"

#include "base/maths.h"
#include "framework/language.h"
#include "framework/tables/scene_config.h"
#include "player/role/role_data.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kMostLines = 999;

}  // namespace

int MapData::GetMapMaxLineNum() const { return std::clamp(lines->max_line, 0, kMostLines); }

const WorldMapRow* MapData::FindWorldPlace(int scene_id) const {
  return FindBy(WorldPlaces(), &WorldMapRow::scene_id, scene_id);
}

// The doors of the scenes on the world map are searched, and one that leads to scene_id above the
// role's level is enough to refuse. With a door of level 70, a role of level 69 is refused and one
// of 70 passes.
std::optional<std::string> MapData::TravelRefusal(int scene_id) const {
  if (Scene::Instance().GetSceneType() != SceneType::Common) return Lang("Map", "TransmitLimitTip");
  for (const WorldMapRow& place : WorldPlaces()) {
    const std::shared_ptr<const SceneConfig> scene = GetSceneConfig(place.scene_id);
    if (!scene) continue;
    for (const SceneDoor& door : scene->doors) {
      if (door.to_scene_id == scene_id && door.level > RoleData::Vo().level) {
        return Lang("Map", "level_limit_tip", RoleData::GetLevelString(door.level));
      }
    }
  }
  return {};
}

}  // namespace corvanth
