#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/config_manager.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The contest's scenes and times; the lobby reads this row too.
struct Cross1vNOtherRow {
  int waiting_scene_id = 7020;
  int fighting_scene_id = 7021;
  int waiting_time_s = 50;
  int fighting_waiting_time_s = 5;  // Between entering the fighting scene and the fight.
  int fighting_time_s = 90;
  int is_open = 0;
  FIELDS(waiting_scene_id, fighting_scene_id, waiting_time_s, fighting_waiting_time_s,
         fighting_time_s, is_open)
};

// Times of day are hours * 100 + minutes.
struct Cross1vNOpenTimeRow {
  int activity_week_day = 0;
  int activity_ready_time = 0;
  int activity_start_time = 0;
  int activity_end_time = 0;
  FIELDS(activity_week_day, activity_ready_time, activity_start_time, activity_end_time)
};

// Against max1vN at once, in round max_round: the reward of that round and the final one.
struct Cross1vNRewardRow {
  int max1vN = 2;
  int max_round = 3;
  int reward_1vn_cross_honor = 1000;
  int reward_end_cross_honor = 500;
  ItemDataWrapper reward_1vn{.item_id = 22000, .num = 1, .is_bind = 1};
  ItemDataWrapper reward_end{.item_id = 22000, .num = 1, .is_bind = 1};
  FIELDS(max1vN, max_round, reward_1vn_cross_honor, reward_end_cross_honor, reward_1vn, reward_end)
};

// From this place to the one before the next row's; the last row is for taking part.
struct Cross1vNRankRewardRow {
  int rank = 1;
  int cross_honor_reward = 3000;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(rank, cross_honor_reward, reward_item)
};

struct Cross1vNRelivePosRow {
  FIELDS()
};

struct Cross1vNTable {
  static constexpr TableName kTable{"cross_1vn_auto"};
  Cross1vNOtherRow other;
  Cross1vNOpenTimeRow activity_open_time;
  std::vector<Cross1vNRewardRow> for1vn_reward;
  std::vector<Cross1vNRankRewardRow> rank_reward;
  std::vector<Cross1vNRelivePosRow> relive_pos;
  FIELDS(other, activity_open_time, for1vn_reward, rank_reward, relive_pos)
};

// What the contest's views show when it ends: 0 is a win.
struct KFOneVsNEndData {
  int is_passed = 0;
  std::string tip1;
};

// The contest's table, for its views in the two scenes and for the lobby.
class KFOneVsNSportData {
 public:
  static const Cross1vNOtherRow& GetOtherCfg();
};

}  // namespace corvanth
