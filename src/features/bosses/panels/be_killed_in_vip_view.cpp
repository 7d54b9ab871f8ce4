/*
 * Counts down on the revive panel and, at the end, sends the request that fits the current scene.
 * A flush carrying kReviveCountDown starts the count through DaoJiShi(), which redraws the number
 * bar as it goes and ends in CompleteTime(). The scene type is read when it is needed and not
 * kept, so the request follows the scene the role is in when the count ends.
 */
#include "features/bosses/panels/be_killed_in_vip_view.h"

#include "features/bosses/panels/boss_panel_kit.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/resources/res_path.h"
#include "ui/controls/number_bar.h"
#include "world/fight/fight_ctrl.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kCountDown = "fuhuo_dabao_map";

SceneType CurrentType() { return Scene::Instance().GetSceneType(); }

}  // namespace

BeKilledInVIPView::BeKilledInVIPView()
    : ReviveWindow({.config_tab = {{"boss_scene_ui_cfg", "layout_be_killed_vip"}},
                    .texture_path_list = {"res/xui/boss.png", "res/xui/fuhuo.png"},
                    .is_modal = true}) {}

void BeKilledInVIPView::LoadCallBack(int, int) {
  time_ = Place<NumberBar>("ph_time", ResPath::GetCommon("num_137_"), NumberBarGravity::Center);
}

void BeKilledInVIPView::OnFlush(const FlushRequests& requests, int) {
  // The layout's own word stays away once the island has shown its own, as long as the panel's
  // nodes last.
  if (requests.All() && CurrentType() == SceneType::JIUSHEDAO_FB) {
    Image("img_word").SetPicture(ResPath::GetFuHuo("fuhuo_tip_2"));
  }
  if (const ReviveCountDown* count_down = requests.Get(kReviveCountDown)) {
    // A request that carries no time still starts a count, from the common revive time.
    DaoJiShi(count_down->time.value_or(COMMON_CONSTS::REALIVE_TIME));
  }
}

void BeKilledInVIPView::DaoJiShi(double seconds) {
  UntilClose() += CountWholeSeconds(
      kCountDown, seconds, [this](int left) { time_->SetNumber(left); },
      [this] { CompleteTime(); });
}

// Each ground sends its own way home; one it does not know sends nothing.
void BeKilledInVIPView::CompleteTime() {
  switch (CurrentType()) {
    case SceneType::VIP_BOSS:
      // The request to leave the dungeon goes out before the revival; the other grounds send the
      // revival alone.
      dungeon::SendLeaveFB();
      FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::BACK_HOME, true);
      break;
    case SceneType::DABAO_BOSS:
      FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::BACK_HOME, true);
      break;
    case SceneType::TEAM_EQUIP_FB:
    case SceneType::JIUSHEDAO_FB:
      FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::BACK_HOME);
      break;
    default:
      break;
  }
  // Reached from each case, so the panel closes even where nothing was sent.
  Close();
}

}  // namespace corvanth
