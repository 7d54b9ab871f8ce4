/*
 * Passes the controller's calls on to the windows held by `panels_`, which must exist before any
 * of them is made. SetEliteMonsterList is the one that works on the HUD instead, refilling the
 * follow list there with elite monsters or with the bosses kept in `follow_list_`.
 */
#include "features/bosses/boss_ctrl.h"
#include "features/bosses/boss_follow.h"
#include "features/bosses/panels/boss_panels.h"
#include "features/hud/hud_api.h"
#include "world/scene/scene.h"

namespace corvanth {

void BossCtrl::FlushAngryView() { panels_->angry.Flush(); }

void BossCtrl::OpenAngryView() { panels_->angry.Open(); }

void BossCtrl::CloseAngryView() { panels_->angry.Close(); }

void BossCtrl::ChangeAngryViewPosX(bool flag) {
  if (panels_->angry.IsOpen()) panels_->angry.ChangePositionX(flag);
}

void BossCtrl::OpenBossEliteView() { panels_->elite.Open(); }

void BossCtrl::CloseBossEliteView() { panels_->elite.Close(); }

void BossCtrl::OpenDriveView(SceneType scene_type) { panels_->OpenDrive(scene_type); }

void BossCtrl::OpenBeKilledView() { panels_->be_killed.Open(); }

void BossCtrl::OpenFatigueCountView() { panels_->fatigue.Open(); }

void BossCtrl::CloseFatigueCountView() {
  if (panels_->fatigue.IsOpen()) panels_->fatigue.Close();
}

FatigueCountTimeView& BossCtrl::GetFatigueCountView() { return panels_->fatigue; }

// The panel is looked up on each call, and `follow_list_` is only read here, so switching to the
// elites and back does not lose the bosses.
void BossCtrl::SetEliteMonsterList(bool flag) {
  auto* panel = hud::GetPart<BossFollowPanel>();
  if (!panel) return;
  // A ground without elite monsters shows an empty list until the switch brings its bosses back.
  panel->SetEntries(flag ? data_.GetEliteListBySceneType(Scene::Instance().GetSceneType())
                         : follow_list_);
}

}  // namespace corvanth
