#pragma once

#include <deque>
#include <optional>

#include "features/social/chat/chat_data.h"
#include "framework/base_controller.h"

namespace corvanth {

struct SCSystemMsg;

// Everything that the server says about chat. A line is checked here, once, before it is filed.
class ChatInbox : public BaseController {
 public:
  // The player's own copy of a private line.
  struct OwnLine {
    ChatPartner partner;
    ChatMsgInfo info;
  };

  explicit ChatInbox(ChatData& data);

  // Files a channel line as it is, and announces it.
  ChatLine Post(ChatMsgInfo info);
  void AddSystemMsg(std::string text, int64_t time);
  // A private line has gone out. Its copy, if it has one, is filed when the server confirms it.
  void AwaitResult(std::optional<OwnLine> copy);

 private:
  void OnChannelChat(const SCChannelChatAck& message);
  void OnSingleChat(const SCSingleChatAck& message);
  void OnFakePrivateChat(const SCFakePrivateChat& message);
  void OnSingleChatUserNotExist(const SCSingleChatUserNotExist& result);
  void OnSpeaker(const SCSpeaker& message);
  void OnSystemMsg(const SCSystemMsg& message);
  void OnChatLevelLimit(const SCChatLevelLimit& message);

  void FilePrivate(const ChatMsgInfo& info);
  void OfferGuildBubble(const ChatLine& line) const;

  ChatData& data_;
  // One entry for each line that the server has not answered, oldest first.
  std::deque<std::optional<OwnLine>> private_cache_list_;
};

}  // namespace corvanth
