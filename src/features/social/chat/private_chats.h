#pragma once

#include <optional>
#include <vector>

#include "features/social/chat/chat_msg_info.h"

namespace corvanth {

struct FoundRole;
struct FriendInfo;

// Someone the player has a conversation with.
struct ChatPartner {
  int64_t role_id = 0;
  std::string username;
  int sex = 0;
  int camp = 0;
  int prof = 0;
  int authority_type = 0;
  int level = 0;
  int vip_level = 0;
  int64_t avatar_key_small = 0;
  std::string city_name;
  FIELDS(role_id, username, sex, camp, prof, authority_type, level, vip_level, avatar_key_small,
         city_name)

  int unread_num = 0;
  ChatLines msg_list;

  static ChatPartner From(const ChatSender& sender);
  static ChatPartner From(const FriendInfo& info);
  static ChatPartner From(const FoundRole& role);
};

// The conversations, in the order they began. Their indexes count from 1.
class PrivateChats {
 public:
  // A partner who is already there stays unchanged. Returns the index.
  int AddPrivateObj(ChatPartner partner);
  void RemovePrivateObj(int64_t role_id);
  void RemovePrivateObjByIndex(int index);
  const std::vector<ChatPartner>& GetPrivateObjList() const { return private_obj_list_; }
  int GetPrivateObjCount() const { return static_cast<int>(private_obj_list_.size()); }
  ChatPartner* GetPrivateObjByIndex(int index);
  ChatPartner* GetPrivateObjByRoleId(int64_t role_id);
  // 0 for none.
  int GetPrivateIndex(int64_t role_id) const;

  // Starts the conversation if need be.
  void AddPrivateMsg(ChatPartner partner, ChatLine line);

  // Lines that arrived while the private tab was not shown, oldest first, one a sender.
  const ChatLines& GetPrivateUnreadList() const { return private_unread_list_; }
  void AddPrivateUnreadMsg(ChatLine line);
  void RemPrivateUnreadMsg(int64_t role_id);

 private:
  std::vector<ChatPartner> private_obj_list_;
  ChatLines private_unread_list_;
};

}  // namespace corvanth
