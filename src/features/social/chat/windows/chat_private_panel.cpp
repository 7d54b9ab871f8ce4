/*
 * Drives the private tab: a list of partners on one side and the talk with the chosen one on the
 * other. The partners live in ChatData's private chats; the panel keeps just the chosen index,
 * which counts from 1, and the rows hold role ids. Choosing, adding and closing a partner all end
 * in SelectPartner, which redraws through UpdatePrivateView. That redraw also points the chat
 * input at the partner and clears the unread marks.
 */
#include "features/social/chat/windows/chat_private_panel.h"

#include "features/common/roles/role_head_cell.h"
#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/chat_msg_input.h"
#include "features/social/chat/chat_rules.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "protocol/game_enum.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/widgets/edit_checks.h"

namespace corvanth {
namespace {

constexpr int kLongestName = 12;
constexpr int kNoticeBelowLevel = 150;
constexpr int kNoviceInstructor = 1;

PrivateChats& Chats() { return ChatData::Instance().Private(); }

}  // namespace

void ChatPrivateObjItem::CreateChild() {
  head_ = Place<RoleHeadCell>("ph_head");
  head_->RemoveMenuEntry("PrivateChat");
}

void ChatPrivateObjItem::OnFlush() {
  const ChatPartner* partner = Chats().GetPrivateObjByRoleId(GetData());
  // The row holds an id, not the partner, so the lookup can fail once the partner is removed; the
  // row then keeps what it last drew.
  if (!partner) return;
  head_->SetRoleInfo(partner->role_id, partner->username, partner->prof);
  Text("lbl_name").Set(partner->username, ChatNameColor(partner->sex));
  Text("lbl_level").Set(RoleData::GetLevelString(partner->level));
  Show("img_instructor", partner->authority_type == kNoviceInstructor);
  Show("layout_unread", partner->unread_num > 0);
  Text("lbl_unread").Set(Format("%d", partner->unread_num));
}

ChatPrivatePanel::ChatPrivatePanel(ChatMsgInput& input)
    : LayoutPanel("chat_ui_cfg", "layout_private"), input_(input) {
  Show("lbl_notice", RoleData::Level() < kNoticeBelowLevel);
  Arrange("layout_talk");
  talks_ = Place<ChatListStack>("ph_talks");
  role_list_view_ = Place<ListView<ChatPrivateObjItem>>("ph_partners");
  role_list_view_->SetSelectCallBack([this](int64_t, int index) { SelectPartner(index); });

  EditBox& name_box = Edit("edit_player");
  name_box.SetOnReturn([&name_box] { ExamineEditTextNum(name_box, kLongestName); });
  OnClick("btn_add_chat", [this] { OnClickAddChat(); });
  OnClick("btn_friend", [this] { OnClickFriend(); });
  OnClick("btn_closecurrent", [this] { OnClickCloseCurrent(); });
}

void ChatPrivatePanel::SelectPartner(int index) {
  curr_index_ = index;
  UpdatePrivateView();
  // Uses the field, not the argument, because UpdatePrivateView may have corrected it: index 7
  // among 3 partners becomes 1. It also comes after the list has been given its new data.
  role_list_view_->ScrollToIndex(curr_index_);
}

void ChatPrivatePanel::UpdatePrivateView() {
  // With no partners at all the second lookup is null as well; the index rests at 1, the close
  // button hides and the input gets role id 0.
  if (!Chats().GetPrivateObjByIndex(curr_index_)) curr_index_ = 1;
  ChatPartner* partner = Chats().GetPrivateObjByIndex(curr_index_);
  Show("btn_closecurrent", partner != nullptr);
  if (RoleData::Level() >= kNoticeBelowLevel) Show("lbl_notice", false);
  input_->SetPrivateRoleId(partner ? partner->role_id : 0);
  if (partner) {
    ShowPartner(*partner);
  } else {
    Rich("rich_private").Set("  ");
  }

  // Filled after ShowPartner has zeroed the chosen partner's unread count, so the rows drawn from
  // this list don't show a stale mark for it.
  std::vector<int64_t> role_ids;
  for (const ChatPartner& each : Chats().GetPrivateObjList()) role_ids.push_back(each.role_id);
  role_list_view_->SetDataList(std::move(role_ids));
  role_list_view_->SetSelected(curr_index_);
}

namespace {

// A sex that has no row of its own reads in the male row's colour.
std::string PartnerNameColor(int sex) {
  // The argument of value_or is worked out even when the sex has a row, so the male row must exist
  // for this call to be valid at all.
  return std::string(GetSexSign(sex).value_or(*GetSexSign(GameEnum::MALE)).color_text);
}

}  // namespace

void ChatPrivatePanel::ShowPartner(ChatPartner& partner) {
  Rich("rich_private")
      .Set(Lang("Chat", "PrivateDesc", PartnerNameColor(partner.sex),
                EscapeMarkup(partner.username)));
  talks_->ShowList(partner.role_id, partner.msg_list);
  // The partner's own count and the store's unread messages are both cleared before the signal, so
  // its listeners find the new state.
  partner.unread_num = 0;
  Chats().RemPrivateUnreadMsg(partner.role_id);
  ChatData::Instance().alerts_changed.Emit();
}

void ChatPrivatePanel::OnClickAddChat() {
  const std::string name = Edit("edit_player").GetText();
  // Emptied before the checks, so a refused name has to be typed again.
  Edit("edit_player").SetText("");
  if (!ChatRules::ExaminePrivateLevel()) return;
  if (name.empty()) return void(ChatRules::Refuse("AddPrivate"));
  ChatCtrl::Instance().AddPrivateRequset(name);
}

void ChatPrivatePanel::OnClickFriend() {
  if (!ChatRules::ExaminePrivateRule()) return;
  GetScope() += SocietyCtrl::Instance().OpenFriendListView([this](const FriendInfo& picked) {
    SelectPartner(Chats().AddPrivateObj(ChatPartner::From(picked)));
  });
}

void ChatPrivatePanel::OnClickCloseCurrent() {
  const ChatPartner* partner = Chats().GetPrivateObjByIndex(curr_index_);
  if (!partner) return;
  // The partner pointer leads into the stored chats, so its id is used before the entry is
  // removed.
  talks_->RemoveList(partner->role_id);
  Chats().RemovePrivateObjByIndex(curr_index_);
  input_->CleanInput();
  // The next partner moves into the freed index. Closing 2 of 4 stays at 2; closing 3 of 3 gives
  // min(3, 2) = 2; closing the last one left gives 0, which UpdatePrivateView turns into 1 with
  // nobody to show.
  SelectPartner(std::min(curr_index_, Chats().GetPrivateObjCount()));
  SysMsgCtrl::ErrorRemind(Lang("Chat", "CloseCurrentPrivate"));
}

}  // namespace corvanth
