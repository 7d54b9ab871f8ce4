/*
 * Looks up scene rules by type or id, with an answer even when no row matches.
 */
#include "framework/tables/fb_scene_config_table.h"

#include "base/maths.h"

namespace corvanth {

const FbSceneCfg& FbSceneConfigTable::RowFor(SceneType type) const {
  // Static, because the returned reference must outlive the call.
  static const FbSceneCfg kWithoutTable;
  const FbSceneCfg* row = Find(fb_scene_cfg_list, type);
  if (!row) row = Find(fb_scene_cfg_list, SceneType::Common);
  return row ? *row : kWithoutTable;
}

bool FbSceneConfigTable::IsSafeScene(int scene_id) const {
  // A scene that no row lists is not safe.
  return std::ranges::any_of(scene_pk, [scene_id](const ScenePkRow& row) {
    return row.scene_id == scene_id && row.is_fight == 0;
  });
}

}  // namespace corvanth
