/*
 * Looks up the announced player by user id when the window is shown, and draws the figure, name
 * and rank badge once the role arrives. The user id and rank come from the shared data, the rest
 * from the lookup's answer.
 */
#include "features/social/god_online/god_online_view.h"

#include "base/format.h"
#include "features/common/roles/role_display.h"
#include "features/social/god_online/god_online_data.h"
#include "framework/resources/res_path.h"
#include "player/society/lookup_seams.h"

namespace corvanth {
namespace {

constexpr int kModelZ = 998;

}  // namespace

GodOnlineView::GodOnlineView(const GodOnlineData& data)
    : XuiBaseView({.name = "GodOnlineView",
                   .config_tab = {{"god_online_ui_cfg", "layout_god_online"}},
                   .texture_path_list = {"res/xui/god_online.png"},
                   .is_modal = true,
                   .background_opacity = 180,
                   .is_any_click_close = true,
                   .can_penetrate = true}),
      data_(data) {}

void GodOnlineView::ShowIndexCallBack(int) {
  // The id is -1 before any notice, so nothing is looked up then.
  if (data_.GetPlayerUID() <= 0) return;
  lookup_ = LookupSeams::Instance().brow_role_info(data_.GetPlayerUID(),
                                                   [this](const RoleVo& vo) { DrawRole(vo); });
}

void GodOnlineView::DrawRole(const RoleVo& vo) {
  // The answer can come after the window has closed, when nothing should be drawn.
  if (!IsOpen()) return;
  // A repeated answer replaces the figure instead of stacking a second one.
  if (display_) display_->RemoveFromParent();
  Node& holder = GetNode("layout_god");
  display_ = holder.Add<RoleDisplay>(RoleDisplay::Parts{.mount = false});
  display_->SetZOrder(kModelZ);
  display_->SetPosition(GetNode("ph_role").Position());
  display_->SetRoleVo(vo);
  Text("lbl_player_name").Set(vo.role_name);
  // Rank 1 picks "rank_1"; a rank of 0 or less leaves the picture as it is.
  if (data_.GetPlayerRank() > 0) {
    Image("img_rank_1")
        .SetPicture(ResPath::GetGodOnlinePath(Format("rank_%d", data_.GetPlayerRank())));
  }
}

void GodOnlineView::ReleaseCallBack() {
  lookup_.Reset();
  if (display_) display_->RemoveFromParent();
}

}  // namespace corvanth
