#include "features/guidance/story/story_stage.h"

#include "features/guidance/story/story.h"
#include "features/guidance/story/story_cast.h"
#include "framework/audio/audio_manager.h"
#include "world/actors/main_role.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/hud_link.h"
#include "world/scene/placed_objects.h"
#include "world/scene/role_shielding.h"
#include "world/scene/scene.h"
#include "world/scene/scene_changer.h"

namespace corvanth {
namespace {

constexpr double kZoomBackSeconds = 0.5;
// Doors, decorations and effects stay, as scenery.
constexpr SceneObjType kHiddenClientObjects[] = {SceneObjType::Npc, SceneObjType::PetObj,
                                                 SceneObjType::Robert, SceneObjType::SoulBoyObj,
                                                 SceneObjType::XiaoGuiObj};

void Redraw(Role& role) {
  role.UpdateMountResId();
  role.UpdateAppearance();
}

void ReturnCamera(const MainRole& role) {
  const double lift = role.GetFlyingHeight() + COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y;
  HandleGameMapHandler().setViewCenterPoint(role.GetViewCenterPos() + Vec2{0, lift});
  Scene::Instance().SetSceneCameraScaleTo(1, kZoomBackSeconds);
}

}  // namespace

void StoryStage::StopMainRole() {
  Scene& scene = Scene::Instance();
  scene.GetMainRole().ChangeToCommonState();
  scene.ClearAllOperate();
  HudLink::SetTargetObj(nullptr);
}

void StoryStage::Take() {
  StopMainRole();
  is_on_mount_start_ = Scene::Instance().GetMainRole().GetMountResId() > 0;
  if (is_on_mount_start_) Story::Instance().request_riding(false);
}

void StoryStage::GiveBack() {
  for (const std::string& path : std::exchange(audio_path_list_, {})) {
    AudioManager::Instance().StopEffect(path);
  }
  Scene& scene = Scene::Instance();
  MainRole& role = scene.GetMainRole();
  if (std::exchange(has_backdrop_, false)) LoadSceneMap(scene.GetSceneId());
  // A look that the server has changed since then stays as the server has it.
  for (; !borrowed_looks_.empty(); borrowed_looks_.pop_back()) {
    const BorrowedLook& look = borrowed_looks_.back();
    if (*look.field == look.shown) *look.field = look.own;
    Redraw(role);
  }
  ReturnCamera(role);
  SetOtherSceneObjsVisible(true);
  if (std::exchange(is_on_mount_start_, false)) Story::Instance().request_riding(true);
  StopMainRole();
  scene.Placed().CheckClientObj();
  role.GetModel().SetAllVisible(true);
  role.SetOpacity(role.GetZoneOpacity());
  if (role.GetIsFlying()) role.StartFlyingDown();
}

void StoryStage::SetOtherSceneObjsVisible(bool visible) const {
  Scene& scene = Scene::Instance();
  const auto set_visible = [&](SceneObj& object) {
    if (!object.IsMainRole() && !cast_.IsNewBorn(object)) object.GetModel().SetAllVisible(visible);
  };
  for (SceneObj& object : scene.Objects().All(ObjSide::kServer)) set_visible(object);
  for (const SceneObjType type : kHiddenClientObjects) {
    for (SceneObj& object : scene.Objects().OfKind(type)) set_visible(object);
  }
  if (!visible) return;
  scene.Shielding().RefreshPingBiRole();
  scene.Shielding().RefreshPingBiMonster();
  scene.Shielding().RefreshAppearLimitList();
  scene.Placed().CheckGatherObj();
}

void StoryStage::ChangeAppearance(const StoryActor& actor, const StoryFields& action) {
  if (!actor.object || !actor.object->IsRole()) return;
  auto& role = static_cast<Role&>(*actor.object);
  RoleVo& vo = role.GetVo();
  ChangeLook(vo.appearance.wuqi_id, action.Int(2), role.IsMainRole());
  ChangeLook(vo.appearance.wing_jinhua_grade, action.Int(3), role.IsMainRole());
  ChangeLook(vo.mount_appeid, action.Int(4), role.IsMainRole());
  Redraw(role);
}

// A look lent to the main role is written into its own record, as for any actor, but noted so that
// the end of the story gives it back: kept, the player would go on wearing a weapon, wings or mount
// that the story lent and the player never owned, until the server next sent the role's looks.
void StoryStage::ChangeLook(int& look, std::optional<int> value, bool is_main_role) {
  if (!value) return;
  if (is_main_role) borrowed_looks_.push_back({.field = &look, .own = look, .shown = *value});
  look = *value;
}

void StoryStage::CreateScene(int scene_id) {
  has_backdrop_ = true;
  LoadSceneMap(scene_id);
}

void StoryStage::PlaySound(const std::string& path) {
  AudioManager::Instance().PlayEffect(path);
  audio_path_list_.push_back(path);
}

}  // namespace corvanth
