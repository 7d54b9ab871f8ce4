#include "world/logic/instance_logics.h"

#include <utility>

#include "base/maths.h"
#include "framework/language.h"
#include "framework/tables/fb_scene_config_table.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/base_view.h"
#include "ui/windows/view_manager.h"
#include "world/actors/scene_obj.h"
#include "world/logic/logic_seams.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// From this level on a player is no longer told the rules unasked.
constexpr int kSeasonedLevel = 50;

constexpr SceneType kKeepTheirAttackMode[] = {
    SceneType::COPPER_FB,   SceneType::PET_FB,           SceneType::SCENE_TYPE_TASKFB_ZHILIAO,
    SceneType::DEMONS_FB,   SceneType::FBCT_NEWPLAYERFB, SceneType::DefenseFb,
    SceneType::PERSON_BOSS, SceneType::ZHUANZHI_FB,      SceneType::Kf_OneVOne,
    SceneType::Field1v1};

}  // namespace

void BaseFbLogic::OnCreate() {
  HudLink::Instance().set_dungeon_icons(GetFbSceneShowFbIconCfgList());
}

void BaseFbLogic::Enter(SceneType old_type, SceneType new_type) {
  BaseSceneLogic::Enter(old_type, new_type);
  if (GetSceneType() != SceneType::GUILD_ANSWER_FB) {
    LogicSeams::Instance().chat_window_unwanted.Emit();
  }
  const std::string& rules = Scene::Instance().GetCurFbSceneCfg().fb_desc;
  if (!rules.empty() && RoleData::Vo().level < kSeasonedLevel) {
    rules_shown_ = rules;
    DescTip::SetContent(rules, Lang("Dungeon", "HowToPlay"));
  }
}

void BaseFbLogic::Out(SceneType old_type, SceneType new_type) {
  BaseSceneLogic::Out(old_type, new_type);
  // Leaving does not close the how-to-play tip by itself, which would leave a dungeon's rules open
  // over the next scene, where they no longer apply: they go with the dungeon. A tip the player
  // opened on other rules stays.
  DescTip::CloseIfShowing(std::exchange(rules_shown_, {}));
  HudLink::Instance().set_dungeon_icons("");
  UiInstanceMgr::Instance().HideGuaiJiUi();
  UiInstanceMgr::Instance().CloseSceneCountDown();
  SetGuaiJi(GUAI_JI_TYPE::NOT);
}

void CommonFbLogic::Enter(SceneType old_type, SceneType new_type) {
  BaseFbLogic::Enter(old_type, new_type);
  if (old_type != new_type) BaseView::CloseAllView();
  LogicSeams::Instance().hud_menu_unwanted.Emit();
  OpenFbSceneCd();
  if (IsGuildAttackMode(new_type)) {
    HudLink::Instance().set_attack_mode(GameEnum::ATTACK_MODE_GUILD, false);
  }
}

void CommonFbLogic::Out(SceneType old_type, SceneType new_type) {
  BaseFbLogic::Out(old_type, new_type);
  LeaveDungeon(new_type);
}

void CommonFbLogic::LeaveDungeon(SceneType new_type) {
  LogicSeams::Instance().dungeon_left.Emit();
  if (new_type != SceneType::FBCT_NEWPLAYERFB) {
    HudLink::Instance().set_attack_mode(GameEnum::ATTACK_MODE_PEACE, true);
  }
}

void CommonFbLogic::OpenFbSceneCd() {
  const std::optional<double> leave_time = LogicSeams::Instance().dungeon_leave_time();
  if (leave_time && TimeCtrl::GetServerTime() < *leave_time) {
    HudLink::Instance().set_dungeon_end_time(*leave_time);
  }
}

bool CommonFbLogic::IsGuildAttackMode(SceneType type) {
  return !Contains(kKeepTheirAttackMode, type);
}

Verdict FbRules::NoRoleIsEnemy(bool with_reason) {
  return {false, with_reason ? Lang("Fight", "Side") : std::string()};
}

bool FbRules::KeepsAnyTargetButARole(const SceneObj& target) {
  return target.GetType() != SceneObjType::Role;
}

void CommonActivityLogic::OpenActivitySceneCd(int activity_type) {
  if (const auto next_time = LogicSeams::Instance().activity_next_time(activity_type)) {
    HudLink::Instance().set_dungeon_end_time(*next_time);
  }
}

void CrossServerSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonActivityLogic::Enter(old_type, new_type);
  if (old_type != new_type) ViewManager::Instance().CloseAllView();
}

}  // namespace corvanth
