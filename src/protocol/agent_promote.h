#pragma once

#include <string>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Asks for the role's promotion code. The server makes it on the first ask and keeps it.
struct CSAgentPromoteCodeReq {
  static constexpr MessageType kType = MessageBlock::kOther + 2;
  FIELDS()
};

// The role's promotion code: a token that only the server can make and that it checks when the
// code is redeemed.
struct SCAgentPromoteCode {
  static constexpr MessageType kType = MessageBlock::kOther + 3;
  std::string code;
  FIELDS(code)
};

}  // namespace corvanth
