#pragma once

#include <map>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

struct LearnedSkill {
  int index = 0;
  int skill_id = 0;
  int level = 0;
  int64_t last_perform = 0;  // Server time.
  int64_t skill_exp = 0;
  FIELDS(index, skill_id, level, last_perform, skill_exp)
};

// A skill that the list lacks is no longer learnt.
struct SCSkillListInfoAck {
  static constexpr MessageType kType = MessageBlock::kSkill + 1;
  int default_skill_index = 0;
  int is_init = 0;                         // 0 during play, when new skills are announced.
  std::map<int, LearnedSkill> skill_list;  // By index.
  FIELDS(default_skill_index, is_init, skill_list)
};

struct SCSkillInfoAck {
  static constexpr MessageType kType = MessageBlock::kSkill + 2;
  LearnedSkill skill_info;
  FIELDS(skill_info)
};

struct SCSkillOtherSkillInfo {
  static constexpr MessageType kType = MessageBlock::kSkill + 3;
  int skill124_effect_star = 0;
  int skill124_effect_baoji = 0;
  FIELDS(skill124_effect_star, skill124_effect_baoji)
};

// Learns the skill, or raises it.
struct CSRoleSkillLearnReq {
  static constexpr MessageType kType = MessageBlock::kSkill + 4;
  int skill_id = 0;
  int one_key_learn = 0;
  FIELDS(skill_id, one_key_learn)
};

}  // namespace corvanth
