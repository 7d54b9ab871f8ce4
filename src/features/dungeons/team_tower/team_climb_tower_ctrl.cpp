/*
 * Opens the entry window of the team tower and keeps the info view over the scene in step with the
 * run the server reports. That run is held in data_.info: a change to it redraws the view, and a
 * one-second ticker redraws it in between so that the countdown moves. The free functions at the
 * end let other code open and close the view without holding the controller.
 */
#include "features/dungeons/team_tower/team_climb_tower_ctrl.h"

#include "base/timers.h"
#include "features/dungeons/team_tower/team_climb_tower_api.h"
#include "features/dungeons/team_tower/team_climb_tower_enter_view.h"
#include "features/dungeons/team_tower/team_climb_tower_info_view.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/map/map_seams.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr double kTickSeconds = 1;
// The tower's place on the world map, and the level it opens to.
constexpr int kTowerScene = 6105;
constexpr int kEnterLevel = 500;

// What the tour shows: the second layer, half fought, with four minutes to go.
constexpr int64_t kPreviewSeconds = 240;
// The info view calls this at each flush, so the end is set 240 seconds ahead every time and the
// clock in the tour does not run down.
SCMultiChallengeInfo PreviewRun() {
  return {.layer = 2,
          .time_out_stamp = TimeCtrl::GetServerSeconds() + kPreviewSeconds,
          .kill_monster_num = 3,
          .total_monster_num = 6,
          .hurt_list = {{.role_id = 1, .role_name = "Wren", .hurt = 182'400},
                        {.role_id = 2, .role_name = "Tamsin", .hurt = 96'150}}};
}

}  // namespace

TeamClimbTowerCtrl::TeamClimbTowerCtrl()
    : enter_view_(std::make_unique<TeamClimbTowerEnterView>(data_)) {
  RegisterMirror(data_.info);
  // The tower's place on the world map offers the entry at the tap, with no journey there.
  scope_ +=
      MapSeams::Instance().destinations.Register(kTowerScene, {.go = [this] { OpenEnterView(); }});
  // This route opens the window directly; the level check sits in OpenEnterView, which the map
  // destination uses.
  scope_ +=
      FunOpen::Instance().RegisterRoute("TeamClimbTowerEnterView", [this] { enter_view_->Open(); });
  scope_ += Tour::Add(*enter_view_, [this] { enter_view_->Open(); });
  scope_ += data_.info.Connect([this] { FlushInfoView(); });
  scope_ += Tour::Add(
      "TeamClimbTowerInfoView",
      [this] {
        info_view_ = Hud::AddPart<TeamClimbTowerInfoView>(
            {.slot = HudSlot::kSceneFollow, .fills = true}, std::cref(data_),
            std::function<SCMultiChallengeInfo()>(PreviewRun));
      },
      0, [this] { info_view_ = {}; });
}

// Defined here because the header only forward-declares the entry view, and unique_ptr needs the
// full type to delete it.
TeamClimbTowerCtrl::~TeamClimbTowerCtrl() = default;

void TeamClimbTowerCtrl::OpenEnterView() {
  // Level 500 itself may enter; 499 gets the message and no window.
  if (RoleData::Vo().level < kEnterLevel) {
    return SysMsgCtrl::ErrorRemind(Lang("TeamClimbTower", "EnterLevel"));
  }
  enter_view_->Open();
}

void TeamClimbTowerCtrl::OpenInfoView() {
  // A second call redraws the standing view instead of adding another part and ticker.
  if (IsInfoViewOpen()) return FlushInfoView();
  info_view_ = Hud::AddPart<TeamClimbTowerInfoView>(
      {.slot = HudSlot::kSceneFollow, .fills = true}, std::cref(data_),
      std::function<SCMultiChallengeInfo()>([this] { return *data_.info; }));
  ticker_ = GlobalTimerQuest::AddRunQuest([this] { FlushInfoView(); }, kTickSeconds);
}

// Both tokens are dropped together, or the ticker would go on firing with no view to redraw.
void TeamClimbTowerCtrl::CloseInfoView() {
  info_view_ = {};
  ticker_ = {};
}

void TeamClimbTowerCtrl::FlushInfoView() const {
  if (!IsInfoViewOpen()) return;
  if (auto* view = hud::GetPart<TeamClimbTowerInfoView>()) view->OnFlush();
}

REGISTER_CONTROLLER(TeamClimbTowerCtrl);

namespace team_climb_tower {

void OpenInfoView() {
  if (TeamClimbTowerCtrl* ctrl = TeamClimbTowerCtrl::TryInstance()) ctrl->OpenInfoView();
}

void CloseInfoView() {
  if (TeamClimbTowerCtrl* ctrl = TeamClimbTowerCtrl::TryInstance()) ctrl->CloseInfoView();
}

}  // namespace team_climb_tower
}  // namespace corvanth
