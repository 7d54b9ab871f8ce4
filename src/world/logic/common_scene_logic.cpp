/*
 * Adds the open world's entry and exit to the base logic. Enter lets the base settle first, then
 * announces the scene and adds what depends on its id or on the scene just left. Out stops the
 * tips, the timer and the icons, whether or not this stay began them. In a few places the logic
 * also has the base Update poll the server.
 */
#include "world/logic/common_scene_logic.h"

#include "base/maths.h"
#include "base/timers.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/tables/fb_scene_config_table.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/ui_instance_mgr.h"
#include "world/logic/known_scenes.h"
#include "world/logic/logic_seams.h"
#include "world/logic/logic_tables.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/scene_kinds.h"

namespace corvanth {
namespace {

constexpr double kGoHomeSeconds = 5;
constexpr double kPollSeconds = 3;

}  // namespace

void CommonSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  BaseSceneLogic::Enter(old_type, new_type);
  const LogicSeams& seams = LogicSeams::Instance();
  const int scene_id = Scene::Instance().GetSceneId();
  seams.open_world_entered.Emit(scene_id);

  const Table<HangUpActivityTable> hang_up;
  if (FindBy(hang_up->guaji_activity, &HangUpActivityTable::Row::scene_id, scene_id)) {
    UiInstanceMgr::Instance().ShowGuaJiTipsAction();
  }
  // A cross server's open world is only passed through.
  if (IS_ON_CROSSSERVER()) {
    // The token is kept so that Out can drop the pending call when the role leaves within the 5
    // seconds.
    kafu_delay_ = GlobalTimerQuest::AddDelayTimer([&] { seams.connect_back(); }, kGoHomeSeconds);
  }
  if (KnownScene::IsBossGround(scene_id)) {
    seams.boss_ground_entered.Emit();
    HudLink::Instance().set_dungeon_icons("btn_outfb");
  }
  // The HUD's own task follow shows in every open-world scene, so the dungeon's always gives way.
  seams.open_world_task_follow.Emit();
  if (old_type == SceneType::LingyuFb) FunOpen::Instance().OpenViewByName(GuideModuleName::Daily);

  const Table<FbSceneConfigTable> scenes;
  // Goes through the whole table, so each row for this scene sends its own line.
  for (const ScenePkRow& row : scenes->scene_pk) {
    if (row.scene_id == scene_id) seams.system_chat_line.Emit(row.scene_desc);
  }
}

void CommonSceneLogic::Out(SceneType old_type, SceneType new_type) {
  BaseSceneLogic::Out(old_type, new_type);
  const LogicSeams& seams = LogicSeams::Instance();
  seams.open_world_left.Emit();
  UiInstanceMgr::Instance().StopGuaJiTipsAction();
  kafu_delay_.Reset();
  HudLink::Instance().set_dungeon_icons("");
  seams.open_world_task_follow.Emit();
}

bool CommonSceneLogic::CanGetMoveObj() const {
  const int scene_id = Scene::Instance().GetSceneId();
  return scene_id == KnownScene::kCapital || SceneKinds::Is(SceneKind::kTreasureRealm, scene_id);
}

double CommonSceneLogic::GetMoveObjAllInfoFrequency() const {
  // Must agree with CanGetMoveObj: 3 seconds where polling is on, and elsewhere the base's long
  // interval, which Update does not ask for then.
  return CanGetMoveObj() ? kPollSeconds : kAskOnce;
}

}  // namespace corvanth
