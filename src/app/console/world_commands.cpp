/*
 * Registers console commands that report on or change the current scene: its NPCs and roles, the
 * main role's visibility and flight, and the camera. They act on the scene singleton at the moment
 * of the call and write their findings to the log.
 */
#include "app/console/client_cmd_ctrl.h"
#include "app/console/console_commands.h"
#include "base/log.h"
#include "base/text.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"
#include "world/scene/scene_effects.h"

namespace corvanth {
namespace {

void ShowNpcs() {
  const ObjList<SceneObj> npcs = Scene::Instance().Objects().OfKind(SceneObjType::Npc);
  for (const SceneObj& npc : npcs) {
    // The cast relies on the list holding just objects of the Npc kind.
    Log("NPC:%s id:%d\t x:%d\t y:%d\t  visible:%s", npc.GetName(),
        static_cast<const NpcVo&>(npc.GetVo()).npc_id, npc.GetLogicPos().x, npc.GetLogicPos().y,
        npc.GetModel().IsVisible() ? "true" : "false");
  }
  Log("NPC count:%d", npcs.size());
}

void CountRoles() {
  const ObjList<Role> roles = Scene::Instance().GetRoleList();
  int shown = 0;
  // Counts the roles whose model is visible, so the difference from the total is the number
  // hidden.
  for (const Role& role : roles) shown += role.GetModel().IsVisible() ? 1 : 0;
  Log("========role total_count:%d show_count:%d", roles.size(), shown);
}

void ToggleFlight() {
  // Asked first because the main role may be absent, and the next line takes a reference to it.
  if (!Scene::Instance().HasMainRole()) return;
  MainRole& role = Scene::Instance().GetMainRole();
  // Logged before the change, so it shows the state the toggle started from.
  Log("Fly：current-%d", static_cast<int>(role.GetFlyingProcess()));
  if (role.GetIsFlying()) {
    role.StartFlyingDown();
  } else {
    role.StartFlyingUp();
  }
}

void Zoom(std::string_view text) {
  // Text that is not a number gives scale 1: "1.5" sets 1.5, "abc" sets 1.
  const double scale = ParseNumber(text).value_or(1);
  Log("Camera-scale：%g", scale);
  Scene::Instance().SetSceneCameraScaleTo(scale, 1);
}

}  // namespace

void AddWorldCommands(ClientCmdCtrl& console) {
  console.RegCmdFunc("mainrole", "main role [on/off]", [](std::string_view state) {
    if (Scene::Instance().HasMainRole()) {
      // A word other than "on", even an empty one, hides the model.
      Scene::Instance().GetMainRole().GetModel().SetVisible(state == "on");
    }
  });
  console.RegCmdFunc("pos", "show role pos [on/off]", [](std::string_view state) {
    // Just sets a flag, so it needs no main role.
    ActorServices::Instance().is_show_pos = state == "on";
  });
  console.RegCmdFunc("shownpc", "show scene all npc info", ShowNpcs);
  console.RegCmdFunc("rolecount", "print role count", CountRoles);
  console.RegCmdFunc("fly", "fly", ToggleFlight);
  console.RegCmdFunc("camera", "camera", Zoom);
  console.RegCmdFunc("nuqi", "nuqi", [] { Scene::Instance().Effects().PlayNuSkillEffect(); });
}

}  // namespace corvanth
