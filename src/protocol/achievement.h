#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Achievements (reached and fetched flags, progress counters, reward claims) and medals.

namespace corvanth {

// Flag byte b holds achievements 8b to 8b + 7, the most significant bit the lowest id.
struct SCAchievementAllInfo {
  static constexpr MessageType kType = MessageBlock::kAchievement + 1;
  std::vector<int> achieve_has_active_flag;        // Up to 128 bytes; the low 8 bits count.
  std::vector<int> achieve_has_fatch_reward_flag;  // The same layout.
  std::vector<int64_t> achieve_progress_value;     // By progress kind, from 1.
  FIELDS(achieve_has_active_flag, achieve_has_fatch_reward_flag, achieve_progress_value)
};

struct AchievementChangeItem {
  int achievement_id = 0;
  int has_active = 0;
  int has_fetch_reward = 0;
  int64_t progress_value = 0;
  FIELDS(achievement_id, has_active, has_fetch_reward, progress_value)
};

struct SCAchievementInfoChange {
  static constexpr MessageType kType = MessageBlock::kAchievement + 2;
  int item_count = 0;
  std::vector<AchievementChangeItem> item_list;
  FIELDS(item_count, item_list)
};

struct CSAchievementFetchReward {
  static constexpr MessageType kType = MessageBlock::kAchievement + 51;
  int achievement_id = 0;
  int reserve_sh = 0;
  FIELDS(achievement_id, reserve_sh)
};

// One medal; the list is keyed from 0 by its type.
struct MedalRecord {
  int type = 0;
  int level = 0;
  FIELDS(type, level)
};

struct SCMedalAllInfo {
  static constexpr MessageType kType = MessageBlock::kMedal + 1;
  std::vector<MedalRecord> medal_list;
  FIELDS(medal_list)
};

// One level of one medal.
struct CSMedalOperaReq {
  static constexpr MessageType kType = MessageBlock::kMedal + 51;
  int medal_type = 0;
  FIELDS(medal_type)
};

}  // namespace corvanth
