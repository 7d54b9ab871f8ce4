#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

struct CSChangeProfReq {
  static constexpr MessageType kType = MessageBlock::kProfChange + 1;
  int prof = 0;  // With the role's transfer level in its tens.
  int sex = 0;
  FIELDS(prof, sex)
};

struct SCChangeProfResult {
  static constexpr MessageType kType = MessageBlock::kProfChange + 2;
  int obj_id = 0;
  int prof = 0;
  int sex = 0;
  FIELDS(obj_id, prof, sex)
};

}  // namespace corvanth
