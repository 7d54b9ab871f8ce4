#pragma once

#include <string>

#include "protocol/message.h"

// Notices, numbered errors and GM commands.

namespace corvanth {

// Where a message shows. One of a type that is not listed is a line of the system channel.
enum class SYS_MSG_TYPE : uint8_t {
  SYS_MSG_PERSONAL,  // The floating tip.
  SYS_MSG_FLOATING,  // The floating label, for good news.
  SYS_MSG_PUBLIC_NOTICE,
  SYS_MSG_ONLY_CHAT_SYSTEM,
  SYS_MSG_ONLY_CHAT_GUILD,
  SYS_MSG_ONLY_CHAT_TEAM,
  SYS_MSG_ROLL,
  SYS_MSG_CENTER_AND_ROLL,  // Rolls, and is kept in the system channel.
  SYS_MSG_SPECIAL_SCENE_CENTER_AND_ROLL,
  SYS_MSG_CENTER_PERSONAL_NOTICE,
  SYS_MSG_ROLE_ADD_GUILD,
};

struct SCSystemMsg {
  static constexpr MessageType kType = MessageBlock::kSystem + 1;
  SYS_MSG_TYPE msg_type = SYS_MSG_TYPE::SYS_MSG_PERSONAL;
  std::string content;
  int64_t send_time = 0;  // 0 for now.
  FIELDS(msg_type, content, send_time)
};

// A request was refused, for the reason with this number.
struct SCNoticeNum {
  static constexpr MessageType kType = MessageBlock::kSystem + 2;
  int notice_num = 0;
  FIELDS(notice_num)
};

struct CSGMCommand {
  static constexpr MessageType kType = MessageBlock::kSystem + 3;
  std::string type;
  std::string command;
  FIELDS(type, command)
};

}  // namespace corvanth
