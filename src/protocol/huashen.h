#pragma once

#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Transformations: monster forms that the role owns, raises a level at a time with a material,
// wears as its image, and whose guardian spirits are raised with their own material.

namespace corvanth {

enum class HUASHEN_REQ_TYPE {
  HUASHEN_REQ_TYPE_ALL_INFO = 0,
  // param_1 the transformation; param_2 1 buys missing material; param_3 always 1.
  HUASHEN_REQ_TYPE_UP_LEVEL = 1,
  // param_1 the transformation: worn ones are taken off, others put on.
  HUASHEN_REQ_TYPE_CHANGE_IMAGE = 2,
  // param_1 the transformation; param_2 the spirit; param_3 1 for the automatic upgrade.
  HUASHEN_REQ_TYPE_UPGRADE_SPIRIT = 3,
};

struct CSHuaShenOperaReq {
  static constexpr MessageType kType = MessageBlock::kTransformation + 1;
  HUASHEN_REQ_TYPE req_type = {};
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  FIELDS(req_type, param_1, param_2, param_3)
};

struct HuaShenLevelInfo {
  int level = 0;
  int jinhua_val = 0;  // Evolution progress toward the next level.
  FIELDS(level, jinhua_val)
};

// Lists are by transformation id from 0.
struct SCHuaShenAllInfo {
  static constexpr MessageType kType = MessageBlock::kTransformation + 2;
  std::vector<int> activie_flag;  // 1 once activated.
  int cur_huashen_id = -1;        // The one worn as the role's image; -1 for none.
  std::vector<HuaShenLevelInfo> level_info_list;
  FIELDS(activie_flag, cur_huashen_id, level_info_list)
};

struct HuaShenSpiritRecord {
  int level = 0;
  int exp_val = 0;  // Experience toward the next spirit level.
  FIELDS(level, exp_val)
};

// The spirits of one transformation, by spirit id from 0.
struct SCHuaShenSpiritInfo {
  static constexpr MessageType kType = MessageBlock::kTransformation + 3;
  int huashen_id = 0;
  std::vector<HuaShenSpiritRecord> spirit_list;
  FIELDS(huashen_id, spirit_list)
};

}  // namespace corvanth
