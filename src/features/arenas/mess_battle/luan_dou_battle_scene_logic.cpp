/*
 * Sets the screen up when the player comes into the battle, clears it when they go, and shows the
 * time to the next wave in between. Role info from the server reaches SetLuanDouViewTime, which
 * works out the seconds left, and OpenNextWaveCountDown then opens or closes the badge. The
 * controller is looked up afresh and may be absent; then the follow panel and boss prompt are left
 * out while the attack mode is still handled.
 */
#include "features/arenas/mess_battle/luan_dou_battle_scene_logic.h"

#include <string>

#include "features/arenas/mess_battle/luan_dou_battle_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "protocol/game_enum.h"
#include "protocol/role_vo.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/render_unit.h"
#include "ui/windows/base_view.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

// The badge stands above the middle of the screen.
constexpr float kBadgeAboveMiddle = 230;
constexpr Vec2 kDigitsAt = {-35, 5};

SceneCountDownBadge::Look NextWaveLook() {
  return SceneCountDownBadge::AboveMiddle(LuanDouBattleSceneLogic::kNextWaveKey,
                                          ResPath::GetScene("luandou_next_word"), kDigitsAt,
                                          kBadgeAboveMiddle);
}

}  // namespace

LuanDouBattleSceneLogic::LuanDouBattleSceneLogic()
    : CrossServerMemberLogic(SceneType::LUANDOU_BATTLE), next_wave_countdown_ui_(NextWaveLook()) {}

LuanDouBattleSceneLogic::~LuanDouBattleSceneLogic() = default;

void LuanDouBattleSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CrossServerMemberLogic::Enter(old_type, new_type);
  BaseView::CloseAllView();
  LuanDouBattleCtrl* ctrl = LuanDouBattleCtrl::TryInstance();
  if (ctrl != nullptr) ctrl->OpenLuanDouBattleFollow();
  // Kept before the next line asks for the new mode, so that Out can give back the one from
  // before.
  before_act_mode_.Keep();
  HudLink::Instance().set_attack_mode(GameEnum::ATTACK_MODE_ALL, false);
  // Without role info the boss's health is unknown, so neither picture is shown.
  if (ctrl == nullptr || !ctrl->Data().HasRoleInfo()) return;
  const bool boss_up = ctrl->Data().GetRoleInfo().boss_hp_per > 0;
  ctrl->ShowBossPrompt(boss_up ? "img_boss_prompt_1" : "img_boss_prompt_2");
}

// A move between two of the battle's scenes keeps the panel and the attack mode.
void LuanDouBattleSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CrossServerMemberLogic::Out(old_type, new_type);
  // Hidden even when the type stays the same, because Enter picks the picture again from the
  // boss's health.
  if (LuanDouBattleCtrl* ctrl = LuanDouBattleCtrl::TryInstance()) ctrl->HideBossPrompt();
  if (old_type == new_type) return;
  before_act_mode_.Restore(false);
  UiInstanceMgr& badges = UiInstanceMgr::Instance();
  badges.CloseSceneCountDown();
  badges.CloseSceneNormalCountDown();
  if (LuanDouBattleCtrl* ctrl = LuanDouBattleCtrl::TryInstance()) ctrl->CloseLuanDouBattleFollow();
}

void LuanDouBattleSceneLogic::SetLuanDouViewTime(const SCMessBattleRoleInfo& info) {
  // The message gives a moment on the server's clock: due at 1000 with the clock at 992 leaves 8
  // seconds.
  OpenNextWaveCountDown(
      static_cast<double>(info.next_redistribute_time) - TimeCtrl::GetServerTime(), info.turn);
}

// A second push while the count-down runs leaves it be.
void LuanDouBattleSceneLogic::OpenNextWaveCountDown(double remaining, int turn) {
  // Exactly 11 seconds still opens the badge, 11.5 closes it.
  if (remaining > kBadgeSeconds || turn >= GameEnum::LUANDAOU_WAVES) {
    return next_wave_countdown_ui_.Close();
  }
  next_wave_countdown_ui_.Open(remaining);
}

}  // namespace corvanth
