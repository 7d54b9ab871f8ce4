/*
 * Carries the player from one scene to the next when the server orders it. OnEnterScene writes the
 * order into the role's record and fires the loading event, which brings control to ChangeScene.
 * That tears down the old scene, sets up the new one and its map, and starts the loading screen.
 * Complete runs when loading ends, or at once during the opening animation: it adds the backdrop,
 * enters the scene logic and tells the listeners. A Change value carries what must be remembered
 * of the old scene across the wait.
 */
#include "world/scene/scene_changer.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/timers.h"
#include "framework/audio/audio_manager.h"
#include "framework/login_seams.h"
#include "framework/resources/res_path.h"
#include "framework/tables/scene_config.h"
#include "framework/util/fps_sample_util.h"
#include "player/role/role_ctrl.h"
#include "player/role/role_data.h"
#include "ui/render_unit.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/placed_objects.h"
#include "world/scene/scene.h"
#include "world/scene/scene_backdrop.h"
#include "world/scene/scene_constants.h"
#include "world/scene/scene_doors.h"
#include "world/scene/scene_effects.h"
#include "world/scene/stage_seams.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

// Must be done before loading begins, because ChangeScene may remake the main role from this
// record, with its new object id, position and health.
void WriteMainRoleRecord(const SCEnterScene& order) {
  RoleData& role = RoleData::Instance();
  role.SetMainRoleVoValue(&RoleVo::scene_id, order.scene_id);
  role.SetMainRoleVoValue(&RoleVo::scene_key, order.scene_key);
  role.SetMainRoleVoValue(&RoleVo::obj_id, order.obj_id);
  role.SetMainRoleVoValue(&RoleVo::pos_x, order.pos_x);
  role.SetMainRoleVoValue(&RoleVo::pos_y, order.pos_y);
  role.SetMainRoleVoValue(&RoleVo::max_hp, order.max_hp);
  role.SetMainRoleVoValue(&RoleVo::hp, order.hp);
}

// Which pictures are needed depends on where the role stands, which is not known yet. They are
// loaded behind the scene's own loading screen.
Token PreloadScene(int scene_id, std::function<void()> done) {
  GetSceneConfig(scene_id);
  return GlobalTimerQuest::AddDelayTimer(std::move(done), 0);
}

}  // namespace

// Scene id 0 means no scene and releases the maps. Without a map the world size becomes 0 by 0.
void LoadSceneMap(int scene_id) {
  GameMapHelper& helper = HandleGameMapHandler();
  if (scene_id == 0) {
    helper.ReleaseAllMap();
  } else {
    helper.ChangeScene(scene_id);
  }
  const GameMap* map = helper.GetGameMap();
  HandleRenderUnit().UpdateWorldSize(map ? map->getLogicWidth() : 0,
                                     map ? map->getLogicHeight() : 0);
  helper.ResetViewCenterPoint();
}

SceneChanger::SceneChanger(Scene& scene) : scene_(scene) {
  RegisterProtocol(&SceneChanger::OnEnterScene);
  // ChangeScene hangs on the event rather than being called by OnEnterScene, so whoever fires the
  // event starts a change too.
  scope_ += Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, &SceneChanger::ChangeScene);
  scope_ += LoginSeams::Instance().preload_scene.Provide(PreloadScene);
  scope_ += LoginSeams::Instance().open_map_loading.Provide([this] { loading_.Open(); });
  scope_ += Tour::Add(loading_, [this] { loading_.Show(scene_.GetSceneId()); });
}

void SceneChanger::OnEnterScene(const SCEnterScene& order) {
  Log("Scene:OnEnterScene,scene_id:%d", order.scene_id);
  WriteMainRoleRecord(order);
  Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, order.scene_id);
  // ChangeScene has already run inside the Fire above, so this is the type of the scene just
  // entered. The cross-server hot spring reads as HotSpring here and keeps the flag.
  if (scene_.GetSceneType() != SceneType::HotSpring && RoleData::Vo().is_in_hot_spring) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::is_in_hot_spring, false);
    if (scene_.HasMainRole()) scene_.GetMainRole().RefreshAnimation();
  }
  // Loading may still be going on at this point; SCENE_CHANGE_COMPLETE marks its end.
  Fire(SceneEventType::SCENE_ENTERED, order.scene_id, order.scene_key);
}

void SceneChanger::ChangeScene(int scene_id) {
  const std::shared_ptr<const SceneConfig> config = GetSceneConfig(scene_id);
  // Checked before anything is torn down, so an unknown id leaves the present scene standing.
  if (!config) {
    WarningLog("scene_config not find, scene_id:%d", scene_id);
    // Those who heard that loading began must not wait for ever.
    if (!loading_.GetIsLoading()) FireNextFrame(SceneEventType::SCENE_LOADING_STATE_QUIT);
    return;
  }

  // Taken now because ClearScene resets the type to Common and replaces the logic, and with it the
  // running battle type. The new type comes straight from the table, so the cross-server hot
  // spring is announced under its own type when entered, but as HotSpring when left.
  const Change change{.old_type = scene_.GetSceneType(),
                      .new_type = config->scene_type,
                      .guai_ji_type = scene_.GetSceneLogic().GetGuaiJiType()};
  // The old logic takes its leave while its objects and config are still there.
  scene_.GetSceneLogic().Out(change.old_type, change.new_type);
  // An errand to one object ends with its scene: in the next, that id is somebody else's.
  if (scene_.GetMoveToPosCache().target_obj_id != -1) scene_.ClearMovePosCache();
  scene_.ClearScene();
  scene_.SetScene(config);
  LoadSceneMap(scene_id);

  // This path makes no main role, doors or loading screen. It also leaves first_enter_scene_
  // alone, so the first ordinary entry still asks the server for the role's data.
  if (StageSeams::Instance().is_opening_animation()) {
    loading_.Cancel();
    return Complete(change);
  }
  if (std::exchange(first_enter_scene_, false)) {
    RoleCtrl::Instance().SendReqAllInfo();  // The answer makes the main role.
  } else {
    scene_.CreateMainRole();
  }
  scene_.Doors().InitClientObj();
  // Reads the row of the current scene type, so it has to come after SetScene.
  scene_.Backdrop().UpdateMapUpDownMove();
  // Set before StartLoad, so that it is in place however soon loading ends. The change is copied,
  // since the local is gone by then.
  loading_.SetLoadCompleteCallBack([this, change] { Complete(change); });
  loading_.StartLoad(scene_id);
}

void SceneChanger::Complete(const Change& change) {
  const int scene_id = scene_.GetSceneId();
  HandleGameMapHandler().OnLoadingSceneQuit();
  // At most one of these two calls shows a picture: the first skips scenes that are in a rolling
  // list, and the second serves only those.
  scene_.Backdrop().SafeCreateBackgroundScene(scene_id);
  scene_.Backdrop().SafeCheckRollScene(scene_id);
  scene_.Effects().CheckSceneEffect();

  BaseSceneLogic& logic = scene_.GetSceneLogic();
  logic.Enter(change.old_type, change.new_type);
  // A battle that was running goes on; one that Enter has just started is left alone.
  if (change.old_type == change.new_type && change.guai_ji_type != GUAI_JI_TYPE::NOT) {
    logic.SetGuaiJi(change.guai_ji_type);
  }
  // Fired after Enter and the resumed battle, so listeners find the logic in its settled state.
  Fire(SceneEventType::SCENE_CHANGE_COMPLETE, change.old_type, change.new_type);

  const int music = AudioBg::ForScene(scene_id, change.new_type);
  AudioManager::Instance().PlayMusic(ResPath::GetAudioBgResPath(music));
  FpsSampleUtil::Instance().SetFpsSampleInvalid(true);
  // Update repeats this check only when the role changes tile or the camera zooms; the first one
  // should not wait for that.
  scene_.Placed().CheckClientObj();
  if (scene_.GetRoleChangeSceneEff() && scene_.HasMainRole()) PlayEntrance(change.new_type);
}

void SceneChanger::PlayEntrance(SceneType type) {
  // The flag is dropped when the jump ends, not when it starts, so GetRoleChangeSceneEff stays
  // true while it plays.
  const auto on_end = [this] { scene_.SetRoleChangeSceneEff(false); };
  if (Contains(Table<SceneConstantsTable>()->PlayEffectSceneType, type)) {
    scene_.GetMainRole().JumpDownToFuBenSceneChange(on_end);
  } else {
    scene_.GetMainRole().JumpDownSceneChange(on_end);
  }
}

}  // namespace corvanth
