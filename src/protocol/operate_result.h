#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The operations whose outcome the server reports in one generic message.
enum class MODULE_OPERATE_TYPE {
  OP_MOUNT_UPGRADE = 1,
  OP_EQUIP_STRENGTHEN_SUCC = 7,
  OP_JINGLIAN_SUCC = 8,
  OP_EQUIP_HECHENG_SUCC = 15,
  OP_SHENZHUANG_JINJIE = 18,
  OP_ADVANCED_UPGRADE = 40,
  OP_BAOSHI_JL_AUTO_UPGRADE = 43,
  OP_MULTI_MOUNT_UPGRADE = 71,
};

struct SCOperateResult {
  static constexpr MessageType kType = MessageBlock::kOther + 1;
  MODULE_OPERATE_TYPE operate = {};
  int result = 0;  // 1 for success; its meaning is the operation's.
  int param1 = 0;
  FIELDS(operate, result, param1)
};

}  // namespace corvanth
