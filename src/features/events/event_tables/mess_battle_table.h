#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/config_manager.h"
#include "protocol/common_struct.h"

namespace corvanth {

struct MessBattleOtherRow {
  int boss_position_x = 0;  // The walk-to-boss action's tile.
  int boss_position_y = 0;
  std::string content;                         // The schedule, shown as rich text.
  std::map<int, ItemDataWrapper> reward_item;  // The show rewards, keys from 0.
  int boss_id = 0;
  int delay_kick_out_time = 0;
  int init_score = 0;
  int kill_item_get_score = 0;
  int limit_level = 0;
  int max_score = 0;
  int min_score = 0;
  int one_score_to_honor = 0;
  int rank_update_interval_s = 0;
  int redistribute_interval_time_s = 0;
  int room_member_limit = 0;
  int scene_id = 0;
  int snatch_score_per = 0;
  int submit_report_limit_score = 0;
  int update_role_interval_s = 0;
  int wudi_time_s = 0;
  FIELDS(boss_position_x, boss_position_y, content, reward_item, boss_id, delay_kick_out_time,
         init_score, kill_item_get_score, limit_level, max_score, min_score, one_score_to_honor,
         rank_update_interval_s, redistribute_interval_time_s, room_member_limit, scene_id,
         snatch_score_per, submit_report_limit_score, update_role_interval_s, wudi_time_s)
};

// The end-of-wave reward of a band of ranks, both ends included, ranks from 0.
struct MessBattleRewardRow {
  int min_rank = 0;
  int max_rank = 0;
  std::map<int, ItemDataWrapper> reward_item;  // Keys from 0.
  FIELDS(min_rank, max_rank, reward_item)
};

struct MessBattleBossScoreRow {
  int min_rank = 0;
  int max_rank = 0;
  int get_score = 0;
  FIELDS(min_rank, max_rank, get_score)
};

struct MessBattleRelivePosRow {
  int relive_pos_x = 0;
  int relive_pos_y = 0;
  FIELDS(relive_pos_x, relive_pos_y)
};

// The free-for-all boss arena.
struct MessBattleTable {
  static constexpr TableName kTable{"messbattlefb_auto"};
  MessBattleOtherRow other;
  std::vector<MessBattleRewardRow> reward;
  std::vector<MessBattleBossScoreRow> kill_boss_get_score;
  std::vector<MessBattleRelivePosRow> relive_pos;
  FIELDS(other, reward, kill_boss_get_score, relive_pos)
};

namespace MessBattleRules {
// The items of a keyed list in key order, key 0 first.
std::vector<ItemDataWrapper> InKeyOrder(const std::map<int, ItemDataWrapper>& items);
// The band that holds a rank; nothing outside every band.
const MessBattleRewardRow* RewardBandOf(const MessBattleTable& table, int rank);
}  // namespace MessBattleRules

}  // namespace corvanth
