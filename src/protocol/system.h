#pragma once

#include <string>

#include "protocol/message.h"

// Notices, numbered errors and GM commands.

namespace corvanth {

enum class SystemMsgType : uint8_t { kErrorTip, kFloating, kRolling, kChat };

struct SCSystemMsg {
  static constexpr MessageType kType = MessageBlock::kSystem + 1;
  SystemMsgType msg_type = SystemMsgType::kErrorTip;
  std::string content;
  FIELDS(msg_type, content)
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
