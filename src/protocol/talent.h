#pragma once

#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

enum ROLE_TALENT_OPERATE_TYPE : int {
  ROLE_TALENT_OPERATE_TYPE_INFO,
  ROLE_TALENT_OPERATE_TYPE_UPLEVEL,  // param_1 is the talent's id.
  ROLE_TALENT_OPERATE_TYPE_RESET,
};

struct CSRoleTelentOperate {
  static constexpr MessageType kType = MessageBlock::kTalent + 1;
  ROLE_TALENT_OPERATE_TYPE opera_type = ROLE_TALENT_OPERATE_TYPE_INFO;
  int param_1 = 0;
  FIELDS(opera_type, param_1)
};

struct SCRoleTelentInfo {
  static constexpr MessageType kType = MessageBlock::kTalent + 2;
  // One list for each tree, from tree 1; within it, the talents in the table's order.
  std::vector<std::vector<int>> talent_level_list;
  int talent_point = 0;
  FIELDS(talent_level_list, talent_point)
};

}  // namespace corvanth
