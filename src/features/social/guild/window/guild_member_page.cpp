/*
 * Fills the member list from the guild data on a flush and turns a tap on a row into a popup menu
 * of numbered actions, cut to what the viewer's post allows. The picked number goes through one
 * switch: removal and handover first pass the window's shared confirmation, the other actions go
 * straight to their own feature. Nothing here edits the list after a request; the rows change when
 * a later flush reads the guild data again.
 */
#include "features/social/guild/window/guild_member_page.h"

#include <algorithm>

#include "features/social/chat/chat_api.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/model/guild_data_const.h"
#include "features/social/guild/window/guild_view.h"
#include "framework/language.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "player/society/society_ctrl.h"
#include "protocol/guild_records.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Guild";

// The member menu's actions, by position from 1 in GUILD_AUTHORITY_LIST.
enum MemberAction {
  // The order must match GUILD_AUTHORITY_LIST: a label is read at action - 1, and the same number
  // picks the case in the switch.
  kLookInfo = 1,
  kPrivate,
  kAddFriend,
  kTeamInvite,
  kKickout,
  kAppointPost,
  kTransferMengZhu,
};

bool UsableOffline(int action) { return action != kPrivate && action != kAddFriend; }

}  // namespace

std::vector<int> GuildMemberPage::MenuActions(int viewer_post) {
  const GuildPostRow* post = GuildPosts::GUILD_POST_AUTHORITY_LIST(viewer_post);
  if (post == nullptr) return {};
  // The clamp keeps action - 1 a valid label index: a menu of 3 gives look, whisper and befriend,
  // and a negative one gives nothing.
  const int count =
      std::clamp(post->menu, 0, static_cast<int>(GuildDataConst::GUILD_AUTHORITY_LIST.size()));
  std::vector<int> actions;
  for (int action = 1; action <= count; ++action) actions.push_back(action);
  return actions;
}

void GuildMemberPage::LoadCallBack() {
  member_list_ = Place<ListView<GuildMemberItem>>("ph_member_list");
  member_list_->SetSelectCallBack(
      [this](const GuildMemberEntry& member, int) { OnSelectMemberListItemHandler(member); });
}

void GuildMemberPage::OnFlush(const FlushRequests&) {
  member_list_->SetDataList(data_.SortedMembers());
}

void GuildMemberPage::OnSelectMemberListItemHandler(const GuildMemberEntry& member) {
  // Dropped before the checks, so a tap that opens no menu leaves no row selected either.
  member_list_->CancelSelect();
  if (member.uid == 0 || member.uid == RoleData::Vo().role_id) return;
  OpenMemberMenuView(member);
}

// Actions that need the member online show greyed for an offline one.
void GuildMemberPage::OpenMemberMenuView(const GuildMemberEntry& member) {
  const std::vector<int> actions = MenuActions(RoleData::Vo().guild_post);
  if (actions.empty()) return;
  std::vector<MenuEntry> entries;
  for (const int action : actions) {
    // The callback keeps its own copy of the member, since it runs on a later tap, when the
    // reference passed in may be gone.
    entries.push_back({.label = Lang(kModule, GuildDataConst::GUILD_AUTHORITY_LIST[action - 1]),
                       .on_pick = [this, action, member] { OnClikcListMenuItem(action, member); },
                       .enabled = member.is_online == 1 || UsableOffline(action)});
  }
  menu_ = UiInstanceMgr::OpenCustomMenu(std::move(entries));
}

void GuildMemberPage::OnClikcListMenuItem(int index, const GuildMemberEntry& member) {
  // Escaped for the confirmations, whose words are markup; the whisper takes the plain name.
  const std::string name = EscapeMarkup(member.role_name);
  switch (index) {
    case kLookInfo:
      LookupSeams::Instance().open_with_uid(member.uid, LookupSeams::kLastPage);
      break;
    case kPrivate:
      chat::AddPrivateRequset(member.role_name, {}, member.uid);
      break;
    case kAddFriend:
      SocietyCtrl::AddFriend(member.uid);
      break;
    case kTeamInvite:
      SocietyCtrl::ITeamInvite(member.uid);
      break;
    case kKickout:
      view_.Confirm(Lang(kModule, "KickoutMemberTip", name),
                    [this, uid = member.uid] { OnKickoutMemberHandler(uid); });
      break;
    case kAppointPost:
      // Looked up again because the menu holds a copy: a member who has left the data since then
      // opens nothing.
      if (const GuildMemberEntry* entry = data_.FindMember(member.uid)) {
        GuildCtrl::Instance().OpenAppointView(*entry);
      }
      break;
    case kTransferMengZhu: {
      // This id only chooses the wording; both texts lead to the same request.
      const int64_t lord = data_.GetGuildGongChengId();
      const bool is_lord = lord > 0 && lord == RoleData::Vo().role_id;
      view_.Confirm(
          Lang(kModule, is_lord ? "ConfirmTransferMengZhuTip2" : "ConfirmTransferMengZhuTip", name),
          [this, uid = member.uid] { OnConfirmMengZhuHandler(uid); });
      break;
    }
    default:
      break;
  }
}

void GuildMemberPage::OnKickoutMemberHandler(int64_t uid) const {
  const std::vector<int64_t> members{uid};
  GuildCtrl::SendKickoutGuildReq(data_.GUILDVO.guild_id, &members);
}

// Handing over leadership is an ordinary appointment of the member to the top post.
void GuildMemberPage::OnConfirmMengZhuHandler(int64_t uid) const {
  GuildCtrl::SendGuildAppointReq(data_.GUILDVO.guild_id, uid, GUILD_POST::TUANGZHANG);
}

}  // namespace corvanth
