#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"
#include "protocol/role_vo.h"

// Another player's role record, asked for by id.

namespace corvanth {

struct CSQueryRoleInfo {
  static constexpr MessageType kType = MessageBlock::kBrowse + 1;
  int64_t target_uid = 0;
  FIELDS(target_uid)
};

// The answer; its role_id may be 0.
struct SCGetRoleBaseInfoAck {
  static constexpr MessageType kType = MessageBlock::kBrowse + 51;
  RoleVo role_info;
  FIELDS(role_info)
};

}  // namespace corvanth
