/*
 * Draws one team slot, either as dashes with a silhouette or as a member's figures. The texts are
 * filled at once from the slot's data, while the character model waits for a role lookup that
 * answers through RoleInfoVo. The lookup token ties the two together: emptying the slot resets it,
 * and the answer still checks the slot before showing the model.
 */
#include "features/arenas/kuafu_pvp/kf_pvp_mate_item_render.h"

#include "base/format.h"
#include "features/common/roles/role_display.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"

namespace corvanth {
namespace {

constexpr float kFigureScale = 0.8F;
// The same six labels that ShowMate fills; a label added there belongs here too, or an emptied
// slot would keep its old text.
constexpr const char* kLabels[] = {"lbl_plat_sever", "lbl_name",    "lbl_cap",
                                   "lbl_grade",      "lbl_win_per", "lbl_mvp_count"};

}  // namespace

KfPVPMateItemRender::KfPVPMateItemRender() = default;

KfPVPMateItemRender::~KfPVPMateItemRender() = default;

void KfPVPMateItemRender::OnFlush() {
  // Two kinds of empty: no data was set, or the data set is an optional without a member.
  if (!HasData() || !GetData()) return ShowEmpty();
  ShowMate(*GetData());
}

void KfPVPMateItemRender::ShowEmpty() {
  lookup_.Reset();
  for (const char* name : kLabels) Text(name).Set(kEmpty);
  Show("img_role_dec", true);
  // The model is hidden, not removed, so the next member can reuse it.
  if (RoleDisplay* figure = role_display_.Get()) figure->SetVisible(false);
}

void KfPVPMateItemRender::ShowMate(const CrossMultiuserMate& mate) {
  Show("img_role_dec", false);
  LookupSeams& lookup = LookupSeams::Instance();
  if (lookup.brow_role_info.Provided()) {
    lookup_ = lookup.brow_role_info(mate.uid, [this](const RoleVo& record) { RoleInfoVo(record); });
  }
  std::string server = Lang("Login", "Fu", Format("%d", mate.server_id));
  // The prefix appears only for a member from another platform than the player's.
  if (mate.plat_type != RoleData::Vo().plat_type) server = Lang("Common", "WaiYu") + "-" + server;
  Text("lbl_plat_sever").Set(server);
  Text("lbl_name").Set(mate.user_name);
  Text("lbl_cap").Set(Format("%d", mate.capability));
  Text("lbl_grade").Set(Format("%d", mate.challenge_score));
  Text("lbl_win_per").Set(Format("%d%%", mate.win_percent));
  Text("lbl_mvp_count").Set(Format("%d", mate.mvp_count));
}

// The lookup ends with the slot, so a late answer never reaches a deleted one.
void KfPVPMateItemRender::RoleInfoVo(const RoleVo& record) {
  if (!role_display_) {
    Node& shadow = GetNode("img_role_dec");
    RoleDisplay& figure = shadow.Parent()->Add<RoleDisplay>();
    figure.SetName("role_display");
    // The figure stands where the placeholder's silhouette stands, clear of the figures below.
    const float feet = shadow.Position().y - shadow.BoundsInParent().height / 2;
    // With the silhouette's position at y 200 and a height of 120, the feet come to 140.
    figure.SetPosition({shadow.Position().x, feet});
    figure.SetScale(kFigureScale);
    figure.SetZOrder(shadow.ZOrder() + 1);
    role_display_ = figure;
  }
  role_display_->SetRoleVo(record);
  role_display_->SetVisible(true);
  const bool empty = !HasData() || !GetData();
  if (empty) role_display_->SetVisible(false);
  Show("img_role_dec", empty);
}

}  // namespace corvanth
