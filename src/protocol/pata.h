#pragma once

#include <cstdint>
#include <string>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Asks for the climbing tower's record.
struct CSPataFbAllInfo {
  static constexpr MessageType kType = MessageBlock::kPata + 1;
  FIELDS()
};

// The climbing tower's record: the player's own and the server's best.
struct SCPataFbAllInfo {
  static constexpr MessageType kType = MessageBlock::kPata + 2;
  int self_pass_level = 0;    // 0 before any level is passed.
  int global_pass_level = 0;  // 0 while nobody on the server has passed one.
  int64_t global_winner_capability = 0;
  std::string global_winner_name;  // Another player's name; may be empty.
  FIELDS(self_pass_level, global_pass_level, global_winner_capability, global_winner_name)
};

}  // namespace corvanth
