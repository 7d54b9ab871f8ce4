#include "features/social/chat/private_chats.h"

#include "base/maths.h"
#include "protocol/copy_fields.h"
#include "protocol/society.h"

namespace corvanth {
namespace {

template <typename Source>
ChatPartner PartnerOf(const Source& source, int64_t role_id, const std::string& name) {
  auto partner = WithFieldsOf<ChatPartner>(source);
  partner.role_id = role_id;
  partner.username = name;
  return partner;
}

}  // namespace

ChatPartner ChatPartner::From(const ChatSender& sender) {
  return PartnerOf(sender, sender.from_uid, sender.username);
}

ChatPartner ChatPartner::From(const FriendInfo& info) {
  return PartnerOf(info, info.user_id, info.gamename);
}

ChatPartner ChatPartner::From(const FoundRole& role) {
  return PartnerOf(role, role.role_id, role.role_name);
}

int PrivateChats::AddPrivateObj(ChatPartner partner) {
  if (const int index = GetPrivateIndex(partner.role_id)) return index;
  private_obj_list_.push_back(std::move(partner));
  return GetPrivateObjCount();
}

void PrivateChats::RemovePrivateObj(int64_t role_id) {
  RemovePrivateObjByIndex(GetPrivateIndex(role_id));
}

void PrivateChats::RemovePrivateObjByIndex(int index) {
  if (GetPrivateObjByIndex(index)) private_obj_list_.erase(private_obj_list_.begin() + (index - 1));
}

ChatPartner* PrivateChats::GetPrivateObjByIndex(int index) {
  return At(private_obj_list_, int64_t{index} - 1);
}

ChatPartner* PrivateChats::GetPrivateObjByRoleId(int64_t role_id) {
  return FindBy(private_obj_list_, &ChatPartner::role_id, role_id);
}

int PrivateChats::GetPrivateIndex(int64_t role_id) const {
  const ChatPartner* partner = FindBy(private_obj_list_, &ChatPartner::role_id, role_id);
  return partner ? static_cast<int>(partner - private_obj_list_.data()) + 1 : 0;
}

void PrivateChats::AddPrivateMsg(ChatPartner partner, ChatLine line) {
  ChatPartner& kept = *GetPrivateObjByIndex(AddPrivateObj(std::move(partner)));
  AppendChatLine(kept.msg_list, std::move(line), MAX_PRESERVE_MSG_NUM);
  ++kept.unread_num;
}

// Only a sender's first unread line is kept, not every line: the list lives until the player
// reads, so a flood of private lines would otherwise grow it without end, while the HUD shows only
// the sender of the first entry and reading removes all of a sender's entries at once.
void PrivateChats::AddPrivateUnreadMsg(ChatLine line) {
  const auto has_sender = [&](const ChatLine& other) { return other->from_uid == line->from_uid; };
  if (!FindIf(private_unread_list_, has_sender)) private_unread_list_.push_back(std::move(line));
}

void PrivateChats::RemPrivateUnreadMsg(int64_t role_id) {
  std::erase_if(private_unread_list_,
                [role_id](const ChatLine& line) { return line->from_uid == role_id; });
}

}  // namespace corvanth
