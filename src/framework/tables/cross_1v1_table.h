#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The cross-server duel's table, as the duel windows show it and the practice server fights it.

namespace corvanth {

struct Cross1v1OtherRow {
  int buy_time_cost = 0;
  int winner_exp_per = 0;  // Percent of the level's reward experience.
  int loser_exp_per = 0;
  int winner_score = 0;
  int loser_score = 0;
  ItemDataWrapper winner_item;
  ItemDataWrapper loser_item;
  ItemDataWrapper join_item;  // The participation reward.
  int free_times = 0;
  int max_buy_times = 0;
  int match_time_s = 0;
  int fight_wait_s = 0;
  int fight_time_s = 0;
  int scene_id = 0;
  int pos_1_x = 0;
  int pos_1_y = 0;
  int pos_2_x = 0;
  int pos_2_y = 0;
  int role_shadow_add_attr_per = 0;
  int64_t cross_info_clear_time = 0;
  int is_open = 0;
  FIELDS(buy_time_cost, winner_exp_per, loser_exp_per, winner_score, loser_score, winner_item,
         loser_item, join_item, free_times, max_buy_times, match_time_s, fight_wait_s, fight_time_s,
         scene_id, pos_1_x, pos_1_y, pos_2_x, pos_2_y, role_shadow_add_attr_per,
         cross_info_clear_time, is_open)
};

// Row n belongs to role level n.
struct Cross1v1RewardExpRow {
  int role_level = 0;
  int64_t reward_exp = 0;
  FIELDS(role_level, reward_exp)
};

struct Cross1v1JoinTimesRow {
  // From this role level on, the higher reward is given and shown.
  static constexpr int kHighRewardLevel = 370;
  int seq = 0;  // The bit of the claimed flag word.
  int jion_times = 0;
  ItemDataWrapper reward_item_l;
  ItemDataWrapper reward_item_h;
  FIELDS(seq, jion_times, reward_item_l, reward_item_h)

  const ItemDataWrapper& RewardFor(int role_level) const {
    return role_level >= kHighRewardLevel ? reward_item_h : reward_item_l;
  }
};

struct Cross1v1ScoreRow {
  int seq = 0;
  int need_score = 0;
  ItemDataWrapper reward_item;  // A gift.
  FIELDS(seq, need_score, reward_item)
};

// A band of ranking positions, counted from 0, both ends included.
struct Cross1v1RankRow {
  int min_rank_pos = 0;
  int max_rank_pos = 0;
  int score_limit = 0;  // The least score a player of the band must have.
  ItemDataWrapper reward_item;
  FIELDS(min_rank_pos, max_rank_pos, score_limit, reward_item)
};

struct Cross1v1Table {
  static constexpr TableName kTable{"cross_1v1_auto"};
  Cross1v1OtherRow other;
  std::vector<Cross1v1RewardExpRow> reward_exp;
  std::vector<Cross1v1JoinTimesRow> join_times_reward;
  std::vector<Cross1v1ScoreRow> score_reward;
  std::vector<Cross1v1RankRow> rank_reward;
  FIELDS(other, reward_exp, join_times_reward, score_reward, rank_reward)
};

}  // namespace corvanth
