#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The power rankings: seven random activities, each ranking the players by one kind of combat
// power until its settlement day. Their requests go through CSRandActivityOperaReq with the
// ranking's activity type (RendActOperaType: query, or claim the stage whose seq is param_1).

namespace corvanth {

// One of a ranking's top places; uid 0 for a place that nobody holds.
struct BipinTopUser {
  int64_t uid = 0;
  std::string name;
  int64_t capability = 0;
  int prof = 0;
  int64_t avatar_key_big = 0;
  int64_t avatar_key_small = 0;
  FIELDS(uid, name, capability, prof, avatar_key_big, avatar_key_small)
};

// The role's standing in one ranking: answered to a query and after a claim, pushed on entry.
struct SCRABipinCapabilityInfo {
  static constexpr MessageType kType = MessageBlock::kCompetition + 1;
  int bipin_activity_type = 0;     // One of the seven BP_CAPABILITY_* types.
  int64_t capability = 0;          // The role's power of the ranking's kind.
  uint32_t fetch_reward_flag = 0;  // Bit n: the stage whose seq is n is claimed.
  std::vector<BipinTopUser> all_camp_top_user_info_list;  // First place first.
  FIELDS(bipin_activity_type, capability, fetch_reward_flag, all_camp_top_user_info_list)
};

}  // namespace corvanth
