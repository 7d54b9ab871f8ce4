/*
 * Shows who can be invited into one formation slot and sends the invitation when a row's button is
 * clicked. SetData stores the slot and opens the view; showing it asks for the friend and guild
 * lists and draws what is already held. Each redraw rebuilds the chosen list from the social data,
 * leaving out those offline or already in the formation, and sorts it by power. Every row carries
 * its own copy of the slot number, so its button needs nothing further from the view.
 */
#include "features/growth/meridian/meridian_invite_view.h"

#include <algorithm>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "features/social/guild/guild_api.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "player/society/society_data.h"
#include "protocol/guild_records.h"
#include "ui/notices/avatar_manager.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "meridian_ui_cfg";

// Highest capability first. The sort is stable, so equals keep their source order: 500, 900, 500
// becomes 900 followed by the two 500s as they stood.
void Strongest(std::vector<JieZhenCandidate>& rows) {
  std::ranges::stable_sort(rows, std::greater{}, &JieZhenCandidate::capability);
}

void DrawRow(RenderNode& row, const JieZhenCandidate& candidate) {
  row.Text("lbl_rank").Set(Format("%d", row.GetIndex()));
  row.Text("lbl_level").Set(Format("%s:%d", Lang("Common", "RoleLevel"), candidate.level));
  row.Text("lbl_name").Set(candidate.role_name);
  AvatarManager::Instance().UpdateAvatarImg(row.Image("img_head"), candidate.uid, candidate.prof,
                                            false);
  // The candidate is captured by copy because the click comes after this call has returned, when
  // the reference may no longer be valid.
  row.OnClick("btn_jiezhen_yaoqing", [candidate] {
    MeridianCtrl::SendJiezhenOperaReq(JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_INVITE_REQ,
                                      candidate.target_seq, candidate.uid);
  });
}

}  // namespace

MeridianJieZhenInviteView::MeridianJieZhenInviteView(const MeridianData& data)
    : XuiBaseView({.name = "MeridianJieZhenInviteView",
                   .config_tab = {{std::string(kLayouts), "layout_jiezhen_invite"}},
                   .texture_path_list = {"res/xui/meridian.png"},
                   .is_modal = true}),
      data_(data) {}

void MeridianJieZhenInviteView::SetData(int seq) {
  // Stored before opening, since the rows copy the slot number when the list is built.
  target_seq_ = seq;
  Open();
}

void MeridianJieZhenInviteView::LoadCallBack(int, int loaded_times) {
  // Later loads stop here, so the lists, handlers and subscription are set up once.
  if (loaded_times > 1) return;
  friends_list_view_ = Place<ListView<JieZhenCandidate>>("ph_jiezhen_invite_list", DrawRow);
  guild_list_view_ = Place<ListView<JieZhenCandidate>>("ph_jiezhen_invite_list_guild", DrawRow);
  OnClick("layout_btn_jiezhen_invite_hy", [this] { OnBtnJieZhenInviteState(kFriends); });
  OnClick("layout_btn_jiezhen_invite_bp", [this] { OnBtnJieZhenInviteState(kGuild); });
  // The guild list arrives some time after it is asked for, and this redraws the view when it
  // does.
  UntilRelease() += guild::OnMemberList([this] { Flush(); });
}

// Both lists are requested whichever one is chosen, so the other is already on its way if the
// player switches to it.
void MeridianJieZhenInviteView::ShowIndexCallBack(int) {
  AskForLists(kFriends);
  AskForLists(kGuild);
  Flush();
}

void MeridianJieZhenInviteView::OnBtnJieZhenInviteState(int type) {
  // Set before the redraw, which reads it to decide which list to fill and show.
  select_type_ = type;
  AskForLists(type);
  Flush();
}

void MeridianJieZhenInviteView::AskForLists(int type) {
  // Any type other than kFriends asks for the guild list.
  if (type == kFriends) return SocietyCtrl::SendFriendInfoReq();
  guild::GetAllGuildData();
}

// Emptying the handles also makes OnFlush return early until the lists are placed again.
void MeridianJieZhenInviteView::ReleaseCallBack() {
  friends_list_view_ = {};
  guild_list_view_ = {};
}

void MeridianJieZhenInviteView::OnFlush(const FlushRequests&, int) {
  if (!friends_list_view_ || !guild_list_view_) return;
  const bool friends = select_type_ == kFriends;
  // Only the chosen list is refilled. The hidden one keeps its old rows until it is picked, and
  // picking it triggers a redraw.
  if (friends) {
    friends_list_view_->SetDataList(FlushFriendListDatasource());
  } else {
    guild_list_view_->SetDataList(FlushMemberListDatasource());
  }
  // The lists lie one over the other, each on its own inset: only the chosen one shows.
  Show("ph_jiezhen_invite_list", friends);
  Show("ph_jiezhen_invite_list_guild", !friends);
  const auto toggle = [](bool chosen) {
    return chosen ? "res/xui/common/toggle_115_select.png" : "res/xui/common/toggle_115_normal.png";
  };
  Image("img_jiezhen_select_hy").SetPicture(toggle(friends));
  Image("img_jiezhen_select_bp").SetPicture(toggle(!friends));
}

// Looks through the formation as the model holds it now, so each rebuild of a list reflects the
// latest members.
bool MeridianJieZhenInviteView::InFormation(int64_t uid) const {
  return std::ranges::any_of(data_.GetJiezhenInfo().member_list,
                             [uid](const JiezhenMember& m) { return m.friend_uid == uid; });
}

std::vector<JieZhenCandidate> MeridianJieZhenInviteView::FlushFriendListDatasource() const {
  std::vector<JieZhenCandidate> rows;
  for (const FriendInfo& friend_info : SocietyData::Instance().GetFriendList()) {
    // Only the value 1 counts as online; any other value drops the friend from the list.
    if (friend_info.is_online != 1 || InFormation(friend_info.user_id)) continue;
    rows.push_back({.target_seq = target_seq_,
                    .uid = friend_info.user_id,
                    .role_name = friend_info.gamename,
                    .level = friend_info.level,
                    .sex = friend_info.sex,
                    .prof = friend_info.prof,
                    .capability = friend_info.capability});
  }
  Strongest(rows);
  return rows;
}

// The members the guild last listed: its list holds members 1 to the reply's count, no more.
std::vector<JieZhenCandidate> MeridianJieZhenInviteView::FlushMemberListDatasource() const {
  std::vector<JieZhenCandidate> rows;
  const int64_t own_id = RoleData::Vo().role_id;
  for (const GuildMemberEntry& member : guild::Members()) {
    // The player's own entry is skipped too, or the list would offer an invitation to oneself.
    if (member.is_online != 1 || member.uid == own_id || InFormation(member.uid)) continue;
    rows.push_back({.target_seq = target_seq_,
                    .uid = member.uid,
                    .role_name = member.role_name,
                    .level = member.level,
                    .sex = member.sex,
                    .prof = member.prof,
                    .capability = member.capability});
  }
  Strongest(rows);
  return rows;
}

}  // namespace corvanth
