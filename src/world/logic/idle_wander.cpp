#include "world/logic/idle_wander.h"

#include "base/random.h"
#include "framework/tables/scene_config.h"
#include "ui/render_unit.h"
#include "world/actors/main_role.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/scene.h"

namespace corvanth {

void IdleWander::Update(BaseSceneLogic& logic, double now) {
  if (now - last_check_time_ <= kCheckSeconds) return;
  last_check_time_ = now;
  Scene& scene = Scene::Instance();
  if (!logic.GetIsGuaiJiing() || !scene.HasMainRole()) return;
  const MainRole& self = scene.GetMainRole();
  if (self.IsFightState() || !self.IsStand()) return;
  const std::shared_ptr<const SceneConfig> table = GetSceneConfig(scene.GetSceneId());
  if (!table || table->width < 1 || table->height < 1) return;
  Random& random = SharedRandom::Instance();
  const int x = random.Int(1, table->width);
  const int y = random.Int(1, table->height);
  const TilePos tile = RenderUnit::WorldToLogicXY(x, y);
  if (HandleGameMapHandler().GetIsBlockZone(tile)) return;
  logic.MoveToPos(tile, 0, true);
}

}  // namespace corvanth
