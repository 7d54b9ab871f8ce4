#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Last man standing: a timed free-for-all in its own scene. The game server keeps the scores and
// kills; the client hears only when its two special skills come off cool-down. The skills are cast
// through the ordinary combat request with its special-skill flag.

namespace corvanth {

struct SCYizhandaodiSkillInfo {
  static constexpr MessageType kType = MessageBlock::kLastManStanding + 1;
  // Server seconds at which each special skill is ready again, the first skill first.
  std::vector<int64_t> skill_cd_time_list;
  FIELDS(skill_cd_time_list)
};

}  // namespace corvanth
