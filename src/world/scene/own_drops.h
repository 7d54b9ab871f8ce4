#pragma once

#include <set>
#include <vector>

#include "base/geometry.h"
#include "base/token.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/fb_scene_config_table.h"
#include "framework/tables/monster_table.h"
#include "player/settings/setting_data.h"
#include "protocol/base_vo.h"

namespace corvanth {

class FallItem;
class Scene;
class SceneObj;
struct FallItemVo;

// Which of the scene's drops are the main role's, and which of those automatic battle wants.
class OwnDrops {
 public:
  explicit OwnDrops(Scene& scene);

  bool HasOwnFallItem() const;
  // Those that have lain for a moment and pass the pick-up settings.
  std::vector<SceneObj*> GetHasOwnFallItem() const;
  // The nearest of those; null for none.
  SceneObj* GetHasOwnLatelyFallItem(TilePos from,
                                    int excluded_obj_id = COMMON_CONSTS::INVALID_OBJID) const;

  // Whether automatic battle may use the rage skill here.
  bool GetIsGuajiNuqi() const;

 private:
  bool IsHuntedBossDrop(const FallItemVo& drop) const;
  bool IsOwn(const FallItemVo& drop) const;
  bool IsWanted(const FallItem& item) const;

  Scene& scene_;
  Table<MonsterTable> monsters_;
  Table<FbSceneConfigTable> scene_types_;
  std::set<GUAJI_SETTING_TYPE> switches_;
  Token settings_;
};

}  // namespace corvanth
