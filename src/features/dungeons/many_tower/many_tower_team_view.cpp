#include "features/dungeons/many_tower/many_tower_team_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "features/common/roles/role_head_cell.h"
#include "features/dungeons/many_tower/many_tower_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/frequency_limiter.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/popup_menu.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/widgets/edit_checks.h"

namespace corvanth {
namespace {

constexpr int kPlaces = 3;
// Each member has one entry a day.
constexpr int kEntriesADay = 1;
constexpr double kInviteInterval = 10;
constexpr std::string_view kContentIndent = "   ";
// How far back from the newest line the room chat still follows new lines, in pixels.
constexpr float kChatFollowSlack = 200;

const std::vector<TeamMember>& Members() { return SocietyData::Instance().GetTeamMemberList(); }

// The main role's own record in its team; null outside one.
const TeamMember* Own() {
  const int64_t own = RoleData::Vo().role_id;
  for (const TeamMember& member : Members()) {
    if (member.role_id == own) return &member;
  }
  return nullptr;
}

bool IsMemberNotLeader() {
  const TeamMember* own = Own();
  return own != nullptr && !own->is_leader;
}

std::string Nth(std::string_view prefix, int place) { return Format("%s%d", prefix, place); }

void RequestRooms() { TeamFbRooms::SendTeamFbReqRoomList(TEAM_TYPE::DUORENTAFANG); }

}  // namespace

void ChatSpecialItem::OnFlush() {
  const ChatMsgInfo& line = *GetData();
  Text("lbl_name").Set(line.username + ":", COLOR3B::GREEN);
  const bool text = line.content_type == CHAT_CONTENT_TYPE::TEXT;
  const Color color = line.from_uid == RoleData::Vo().role_id ? COLOR3B::YELLOW : COLOR3B::WHITE;
  Text("lbl_content").Set(std::string(kContentIndent) + (text ? line.content : ""), color);
}

ManyTowerTeamView::ManyTowerTeamView(ManyTowerData& data)
    : XuiBaseView({.name = "ManyTowerTeamView",
                   .title = Lang("ManyTower", "RoomTitle"),
                   .config_tab = {{"manytower_ui_cfg", "layout_panel"}},
                   .texture_path_list = {"res/xui/society.png", "res/xui/manytower.png",
                                         "res/xui/word.png"},
                   .reports_close_btn = false}),
      data_(data) {}

void ManyTowerTeamView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetWord("t_teamtd"));
  for (int k = 0; k < kPlaces; ++k) {
    const int place = k + 1;
    OnClick(Nth("btn_selectcareer_", place), [this, place] { OnClickCareer(place); });
    capability_[k] = Place<NumberBar>(Nth("ph_capability_", place), ResPath::GetCommon("num_100_"));
    heads_[k] = Place<RoleHeadCell>(Nth("img_head_", place), false);
  }
  OnClick("btn_out_1", [this] { OnClickKick(2); });
  OnClick("btn_out_2", [this] { OnClickKick(3); });
  OnClick("btn_invite", [this] { OnClickInvite(); });
  OnClick("btn_join", [] { dungeon::SendEnterFB(ManyTowerCtrl::kEnterFbType, 0, 0); });
  OnClick("btn_send", [this] { OnClickSend(); });
  OnClick("btn_quit", [this] { OnClickQuit(); });
  OnClick("btn_return", [this] { OnClickReturn(); });
  // Folds the window away: the role stays in its team and its room, and nothing is asked.
  OnClick("btn_min_window", [this] { Close(); });
  // The frame's close button asks before the role leaves its team.
  if (Node* close = GetRealRootNode()->FindByName(kCloseButtonName)) {
    close->SetOnClick([this] { OnClickLeave(); });
  }
  Show("layout_panel_info_1", false);
  Show("layout_panel_info_2", false);
  EditBox& input = Edit("edit_chatinput");
  input.SetPlaceholder(Lang("Chat", "PleaseInput"));
  input.SetOnEnter([&input] { ExamineEditTextNum(input, CHAT_EDIT_MAX); });
  chat_list_ = Place<ListView<ChatSpecialItem>>("scroll_com_content");
}

void ManyTowerTeamView::ShowIndexCallBack(int) {
  FlushMembers();
  FlushCareers();
}

void ManyTowerTeamView::OnFlush(const FlushRequests& requests, int) {
  // The plain rule redraws the chat only when a team line arrives, so a room window opened after
  // its party had spoken would stand empty until the next line; a plain redraw fills it too.
  if (requests.Has(kChatKey) || requests.All()) FlushChat();
  if (requests.Has(kTeamInfoKey)) FlushMembers();
  FlushCareers();
}

void ManyTowerTeamView::FlushMembers() {
  if (!IsOpen()) return;
  const std::vector<TeamMember>& members = Members();
  const int count = static_cast<int>(members.size());
  // A member's label reads the day's one entry less those used. The plain rule subtracts without
  // a floor, so one who went in more often (an entry granted by an event) would read a negative
  // count; here it stops at none. The plain rule also leaves the label of a place without a
  // member as the last team left it; here such a place reads the day's full entry, so that no
  // departed member's count stays on show.
  for (int k = 0; k < kPlaces; ++k) {
    const int left =
        k < count ? ClampToInt(std::max<int64_t>(
                        0, SaturatingSub(kEntriesADay, members[k].team_tower_defend_join_times)))
                  : kEntriesADay;
    Text(Nth("lbl_count_", k + 1)).Set(Lang("ManyTower", "tiaozhan_count", left));
  }
  if (count > 0) {
    const bool lead =
        members[0].is_leader && RoleData::Instance().GetIsMainRole(members[0].role_id);
    Show("btn_out_1", lead);
    Show("btn_out_2", lead);
  }
  // The plain rule leaves the places, names and heads untouched when the list is empty, so that
  // outside any team the last team would stay on show; here they empty too.
  Show("layout_panel_info_1", count >= 2);
  Show("layout_panel_info_2", count >= 3);
  for (int k = 0; k < kPlaces; ++k) {
    const TeamMember* member = k < count ? &members[k] : nullptr;
    Rich(Nth("rich_name_", k + 1)).Set(member ? EscapeMarkup(member->name) : "");
    GetNode(Nth("img_head_", k + 1)).SetVisible(member != nullptr);
    if (member == nullptr) continue;
    heads_[k]->SetRoleInfo(member->role_id, member->name, member->prof, member->is_online);
    capability_[k]->SetNumber(member->capability);
  }
  FollowMembers();
}

// The careers stay with the members they were given to, as places empty and fill.
void ManyTowerTeamView::FollowMembers() {
  ManyTowerCareerSlots& slots = data_.GetCareerInfo();
  const std::vector<TeamMember>& members = Members();
  for (size_t k = 0; k < slots.size(); ++k) {
    if (k >= members.size()) {
      slots[k] = {};
      continue;
    }
    const int64_t role_id = members[k].role_id;
    if (slots[k].uid == role_id) continue;
    int career = 0;
    for (const ManyTowerCareerSlot& slot : slots) {
      if (slot.uid == role_id) career = slot.index;
    }
    slots[k] = {.index = career, .uid = role_id};
  }
}

void ManyTowerTeamView::FlushCareers() {
  const ManyTowerCareerSlots& slots = data_.GetCareerInfo();
  for (int k = 0; k < kPlaces; ++k) {
    Button(Nth("btn_selectcareer_", k + 1))
        .SetPicture(ResPath::GetManyTower(Format("btn_career_%d", slots[k].index)));
  }
  Button("btn_out_1").SetPicture(ResPath::GetManyTower("btn_career_5"));
  Button("btn_out_2").SetPicture(ResPath::GetManyTower("btn_career_5"));
}

void ManyTowerTeamView::FlushChat() {
  ChatData* chat = ChatData::TryInstance();
  const ChatChannel* team = chat ? chat->GetChannel(CHANNEL_TYPE::TEAM) : nullptr;
  if (team == nullptr) return;
  // New lines keep the newest in view, as the chat window's lists do, unless the player is
  // scrolling or has gone well back to read: then the lines stay where they are.
  const bool follows =
      !chat_list_->IsMoving() && chat_list_->MaxOffset() - chat_list_->Offset() <= kChatFollowSlack;
  chat_list_->SetDataList({team->msg_list.begin(), team->msg_list.end()});
  if (follows) chat_list_->JumpToBottom();
}

void ManyTowerTeamView::OnClickCareer(int place) {
  if (!IsOpen()) return;
  if (IsMemberNotLeader()) return SysMsgCtrl::ErrorRemind(Lang("ManyTower", "NoLeaderTips"));
  ManyTowerCtrl::Instance().CareerViewOpen(place);
}

void ManyTowerTeamView::OnClickKick(int member) {
  if (!IsOpen()) return;
  const std::vector<TeamMember>& members = Members();
  if (member > static_cast<int>(members.size())) return;
  SocietyCtrl::SendKickOutOfTeam(members[member - 1].role_id);
}

void ManyTowerTeamView::OnClickInvite() {
  if (!SocietyData::Instance().GetIsInTeam()) {
    return SysMsgCtrl::ErrorRemind(Lang("Society", "CreateTeam"));
  }
  UntilClose() += PopupMenu::Ask(
      {{Lang("Society", "FriendInviety"), [this] { InviteFriend(); }},
       {Lang("Society", "BanPaiInviety"),
        [this] { InviteChannel(CHANNEL_TYPE::GUILD, "guild_invite", "GuildInvite"); }},
       {Lang("Society", "WorldInviety"),
        [this] { InviteChannel(CHANNEL_TYPE::WORLD, "world_invite", "WorldInvite"); }}});
}

void ManyTowerTeamView::InviteFriend() {
  UntilClose() += SocietyCtrl::Instance().OpenFriendListView([](const FriendInfo& friend_info) {
    if (IsMemberNotLeader()) return SysMsgCtrl::ErrorRemind(Lang("Society", "DontInviety"));
    SocietyCtrl::SendInviteUser(friend_info.user_id);
  });
}

// The invitation names the team, so whoever reads it can ask to join.
void ManyTowerTeamView::InviteChannel(CHANNEL_TYPE channel, std::string_view key,
                                      std::string_view tip) {
  FrequencyLimiter::Run(key, kInviteInterval, [channel, tip] {
    const std::optional<int> team_index = SocietyData::Instance().GetTeamIndex();
    if (!team_index) return;
    if (channel == CHANNEL_TYPE::GUILD && RoleData::Vo().guild_id == 0) {
      return SysMsgCtrl::ErrorRemind(Lang("Society", "HaveNotXianMeng"));
    }
    const std::string text = Lang("Society", "TeamTowerInvite", *team_index);
    chat::SendChannelChat(channel, text);
    SysMsgCtrl::FloatingLabel(Lang("Society", tip));
  });
}

void ManyTowerTeamView::OnClickSend() {
  ChatData* chat = ChatData::TryInstance();
  if (chat == nullptr || !chat::Running()) return;
  EditBox& input = Edit("edit_chatinput");
  const std::string text = input.GetText();
  if (text.empty()) return SysMsgCtrl::ErrorRemind(Lang("Chat", "NilContent"));
  if (static_cast<int>(text.size()) >= COMMON_CONSTS::MAX_CHAT_MSG_LEN) {
    return SysMsgCtrl::ErrorRemind(Lang("Chat", "ContentToLong"));
  }
  if (!chat->Links().ExamineEditText(text)) return;
  chat::SendChannelChat(CHANNEL_TYPE::TEAM, chat->Links().FormattingMsg(text));
  input.SetText("");
  chat->Links().ClearInput();
}

void ManyTowerTeamView::OnClickQuit() {
  if (!SocietyData::Instance().GetIsInTeam()) {
    return SysMsgCtrl::ErrorRemind(Lang("Society", "CreateTeam"));
  }
  UntilClose() += Alert::Ask({.text = Lang("ManyTower", "QuitTeamTip"),
                              .on_ok =
                                  [this] {
                                    SocietyCtrl::SendExitTeam();
                                    TeamFbRooms::SendTeamFbExitRoom();
                                    RequestRooms();
                                    Close();
                                  },
                              .ok_text = Lang("Common", "Confirm"),
                              .cancel_text = Lang("Common", "Cancel"),
                              .has_check_box = true});
}

void ManyTowerTeamView::OnClickReturn() {
  RequestRooms();
  Close();
}

void ManyTowerTeamView::OnClickLeave() {
  const SocietyData& society = SocietyData::Instance();
  if (!society.GetIsInTeam()) {
    ClearRoomChat();
    return Close();
  }
  const bool leader = society.GetIsTeamLeader();
  UntilClose() += Alert::Ask({.text = Lang("SpecialTeamFB", leader ? "LeaderQuit" : "MemberQuit"),
                              .on_ok =
                                  [this, leader] {
                                    if (leader) {
                                      SocietyCtrl::SendDismissTeam();
                                      RequestRooms();
                                    } else {
                                      SocietyCtrl::SendExitTeam();
                                    }
                                    ClearRoomChat();
                                    Close();
                                  },
                              .ok_text = Lang("Common", "Confirm"),
                              .cancel_text = Lang("Common", "Cancel")});
}

void ManyTowerTeamView::ClearRoomChat() {
  if (ChatData* chat = ChatData::TryInstance()) chat->RemoveGetChannel(CHANNEL_TYPE::TEAM);
  if (IsLoaded()) chat_list_->SetDataList({});
}

}  // namespace corvanth
