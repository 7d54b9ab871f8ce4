#pragma once

#include <map>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Role crystals: each raised a level with a material, with thirteen skills of their own, and a
// score that buys items.

namespace corvanth {

enum class ROLE_SHUIJING_REQ_TYPE {
  ROLE_SHUIJING_REQ_TYPE_UPGRADE_SHUIJING = 0,  // param_1 the crystal.
  ROLE_SHUIJING_REQ_TYPE_UPGRADE_SKILL = 1,     // param_1 the crystal; param_2 the skill type.
  ROLE_SHUIJING_REQ_TYPE_USE_SKILL = 2,         // param_1 the crystal; param_2 the skill type.
  ROLE_SHUIJING_REQ_TYPE_SCORE_EXCHANGE = 3,    // param_1 the entry; param_2 the count.
};

enum class ROLE_SHUIJING_CHANGE_NOTIFY_TYPE {
  ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_LEVEL_CHANGE = 0,        // param_1 crystal, param_2 level.
  ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_SKILL_LEVEL_CHANGE = 1,  // Crystal, skill type, level.
  ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_USE_SKILL = 2,           // param_1 the skill now in use.
};

struct CSRoleShuijingOperaReq {
  static constexpr MessageType kType = MessageBlock::kRoleCrystal + 1;
  ROLE_SHUIJING_REQ_TYPE opera_type = {};
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  FIELDS(opera_type, param_1, param_2, param_3)
};

struct RoleShuijingRecord {
  int shuijing_level = 0;
  std::map<int, int> skill_level_list;  // By skill type 1 to 13: levels 0 to 10.
  FIELDS(shuijing_level, skill_level_list)
};

struct SCRoleShuijingAllInfo {
  static constexpr MessageType kType = MessageBlock::kRoleCrystal + 2;
  int64_t shuijing_score = 0;
  int cur_use_skill_id = 0;
  std::map<int, RoleShuijingRecord> shuijing_list;  // By crystal id from 0.
  FIELDS(shuijing_score, cur_use_skill_id, shuijing_list)
};

struct SCRoleShuijingChangeNotify {
  static constexpr MessageType kType = MessageBlock::kRoleCrystal + 3;
  ROLE_SHUIJING_CHANGE_NOTIFY_TYPE notify_type = {};
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  FIELDS(notify_type, param_1, param_2, param_3)
};

}  // namespace corvanth
