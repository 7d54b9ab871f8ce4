#pragma once

#include <deque>
#include <memory>
#include <string>

#include "base/event_bus.h"
#include "protocol/chat.h"

namespace corvanth {

inline constexpr int MAX_CHANNEL_MSG_NUM = 100;
inline constexpr int MAX_PRESERVE_MSG_NUM = 100;
inline constexpr int MAX_TRANSMIT_MSG_NUM = 10;
inline constexpr int CHAT_EDIT_MAX = 60;  // Characters.
inline constexpr int CHAT_FONT_SIZE = 20;

// One line of chat. The content is markup that is safe to show, or a voice file's name; the
// sender's name is plain text.
struct ChatMsgInfo : ChatSender {
  int64_t msg_id = 0;  // Given when it is filed, and rising.
  CHANNEL_TYPE channel_type = CHANNEL_TYPE::WORLD;
  std::string content;
  CHAT_CONTENT_TYPE content_type = CHAT_CONTENT_TYPE::TEXT;
  int64_t msg_timestamp = 0;
  std::string send_time_str;
  int64_t from_cross_uuid = 0;
  int dabiaoqing_flag = 0;
  int channel_window_bubble_type = -1;
  bool redpacket = false;

  // Horn lines only.
  std::string plat_name;
  int server_id = 0;
  SPEAKER_TYPE speaker_type = SPEAKER_TYPE::SPEAKER_TYPE_LOCAL;
  int personalize_window_type = 0;

  bool IsSystem() const { return channel_type == CHANNEL_TYPE::SYSTEM || prof == 0; }
  bool IsOwn() const;
  bool IsAudio() const { return content_type == CHAT_CONTENT_TYPE::AUDIO; }
  // A line of a named public channel wears its mark; a private line, or one of a channel that has
  // no mark picture, does not.
  bool HasChannelMark() const;
  // A server time; 0 for now.
  void SetSendTime(int64_t time = 0);
};

// A filed line is shared by every list that holds it.
using ChatLine = std::shared_ptr<const ChatMsgInfo>;
// Oldest first.
using ChatLines = std::deque<ChatLine>;

// Where a line is to go. The role's id is for the private channel.
struct ChatTarget {
  CHANNEL_TYPE channel = CHANNEL_TYPE::WORLD;
  int64_t role_id = 0;
  // Whether a line, typed or spoken, is told to the telemetry service as the player gave it
  // before it is sent (the guild panel's lines).
  bool reports_typed = false;
};

namespace MainUIEventType {
// A line was filed in a channel. Private lines are not announced.
inline constexpr Event<ChatLine> CHAT_CHANGE{"CHAT_CHANGE"};
}  // namespace MainUIEventType

// Drops the oldest beyond `most`.
void AppendChatLine(ChatLines& lines, ChatLine line, int most);

}  // namespace corvanth
