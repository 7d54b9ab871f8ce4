/*
 * Shows a match's result from data that it only reads: each flush picks the won or lost banner
 * anew and hands the fighters to the list, whose rows draw themselves. Loading places the list and
 * binds both buttons, opening starts the closing timer, and closing clears it. Both buttons share
 * one way out: close the view, connect back, then send the leave request.
 */
#include "features/arenas/kuafu_pvp/kf_pvp_fisish.h"

#include "base/format.h"
#include "base/timers.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/cross_server/cross_server_ctrl.h"
#include "features/arenas/kuafu_pvp/kuafu_pvp_data.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/resources/ui_folders.h"

namespace corvanth {
namespace {

// Fighters' indexes count from 1, so 3 still gets the red row and 4 is the first with the other
// picture.
constexpr int kLastOfFirstSide = 3;

}  // namespace

void Kf3V3ResultItemRender::OnFlush() {
  if (!HasData()) return;
  const CrossMultiuserParticipant& user = GetData();
  Label& name = Text("label_name");
  name.Set(user.name);
  name.SetColor(COLOR3B::LEMON_YELLOW);
  Image("img_rank_bg")
      .SetPicture(ResPath::GetKf3V3(user.index <= kLastOfFirstSide ? "red_bg" : "bule_bg"));
  Text("label_kill").Set(Format("%d", user.kills));
  Text("label_honor").Set(Format("+%d", user.add_honor));
  Text("label_occupy").Set(Format("%d", user.occupy));
  Text("label_assist").Set(Format("%d", user.assist));
  Show("img_mvp", user.is_mvp == 1);
}

KfPVPFisish::KfPVPFisish(const KuafuPVPData& data)
    : XuiBaseView({.name = "KfPVPFisish",
                   .config_tab = {{"kuafu_pvp_ui_cfg", "layout_kf3v3_finish"}},
                   .texture_path_list = {"res/xui/kf_3v3.png"},
                   // The results stand over the scene without dimming it or holding its touches.
                   .is_modal = false,
                   .reports_close_btn = false,
                   .is_async_load = false}),
      data_(data) {}

KfPVPFisish::~KfPVPFisish() = default;

void KfPVPFisish::LoadCallBack(int, int loaded_times) {
  // Later load calls stop here, so the list is placed and the buttons are bound only once.
  if (loaded_times > 1) return;
  auto& list = Place<ListView<Kf3V3ResultItemRender>>("ph_result_list");
  list.SetZOrder(list.ZOrder() + 1);
  list_ = list;
  OnClick("btn_quit_scene", [this] { QuiteScene(); });
  OnClick("btn_close_window", [this] { QuiteScene(); });
}

// Left alone, the view only closes: the player stays in the scene.
void KfPVPFisish::OpenCallBack() {
  close_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Close(); }, kCloseSeconds);
}

// A view closed early by a button must drop its timer, or the old delay could close a view opened
// again meanwhile.
void KfPVPFisish::CloseCallBack(CloseReason) { close_timer_ = {}; }

void KfPVPFisish::OnFlush(const FlushRequests&, int) {
  // There is no stored result for the player: won is worked out by comparing the two sides.
  const bool won = data_.GetRoleInfo().self_side == data_.GetPrepareInfo().win_side;
  Image("img_win_bg").SetPicture(ResPath::GetKf3V3(won ? "kf_win_bg" : "kf_lose_bg"));
  if (list_) list_->SetDataList(data_.GetPrepareInfo().user_info_list);
}

void KfPVPFisish::QuiteScene() {
  Close();
  CrossServerCtrl::ConnectBack();
  dungeon::SendLeaveFB();
}

}  // namespace corvanth
