#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/color.h"
#include "framework/tables/table.h"
#include "protocol/scene_type.h"

namespace corvanth {

// What each colour channel of a picture is multiplied by: 1 leaves it as drawn.
struct ColorRatio {
  double x = 1;
  double y = 1;
  double z = 1;
  FIELDS(x, y, z)
};

// A background that scrolls sideways, tinted by three colours in turn.
struct RollSceneRow {
  int res_id = 0;
  ColorRatio vec3_1;
  ColorRatio vec3_2;
  ColorRatio vec3_3;
  FIELDS(res_id, vec3_1, vec3_2, vec3_3)

  std::array<ColorRatio, 3> Colors() const { return {vec3_1, vec3_2, vec3_3}; }
};

// Where flights into a boss's scene land.
struct RelivePointRow {
  int scene_id = 0;
  int x = 0;
  int y = 0;
  FIELDS(scene_id, x, y)
};

// What sets single scenes apart. The maps are keyed by scene id, but for the two by mount.
struct SceneConstantsTable {
  static constexpr TableName kTable{"scene_constants", TableFolder::kOlder};
  std::map<int, std::string> SceneEffectCfgList;  // The names of particle effects.
  std::vector<SceneType> PlayEffectSceneType;     // Entered with the dungeon's jump.
  std::vector<int> MountSceneIdList;              // Nobody may fly there.
  // Our maps are painted whole, with no see-through ground, so the shipped lists of backgrounds
  // under the map are empty: such a picture would never show.
  std::map<int, int> MapBackgroupSceneList;  // A far background's id.
  std::map<int, RollSceneRow> RollSceneList;
  std::map<int, int> UpDownRollSceneList;  // The id of a background that scrolls vertically.
  std::vector<int> ForbidSceneIdList;      // The flying shoe does not work within them.
  std::map<int, RelivePointRow> BossSceneRelivePoint;
  std::map<int, int> MountOffY;          // By mount picture: how much higher a flier's cloud rides.
  std::map<int, float> RoleUpMountOffY;  // By mount picture: how high what it carries sits.
  FIELDS(ForbidSceneIdList, BossSceneRelivePoint, SceneEffectCfgList, PlayEffectSceneType,
         MountSceneIdList, MapBackgroupSceneList, RollSceneList, UpDownRollSceneList, MountOffY,
         RoleUpMountOffY)
};

}  // namespace corvanth
