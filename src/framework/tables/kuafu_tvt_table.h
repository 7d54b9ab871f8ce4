#pragma once

#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The cross trio clash's table, as its windows show it and the practice server pays it.

namespace corvanth {

// The strongholds and their places; the amounts of score and honour are the server's, not shown.
struct KuafuTvtShowRow {
  int gather_id = 0;
  int stronghold_pos1_x = 0;
  int stronghold_pos1_y = 0;
  int stronghold_pos2_x = 0;
  int stronghold_pos2_y = 0;
  int stronghold_pos3_x = 0;
  int stronghold_pos3_y = 0;
  int win_score = 0;
  int win_score2 = 0;
  int win_honor = 0;
  int win_honor2 = 0;
  int loss_score = 0;
  int loss_honor = 0;
  int match_fail_score = 0;
  int match_fail_honor = 0;
  FIELDS(gather_id, stronghold_pos1_x, stronghold_pos1_y, stronghold_pos2_x, stronghold_pos2_y,
         stronghold_pos3_x, stronghold_pos3_y, win_score, win_score2, win_honor, win_honor2,
         loss_score, loss_honor, match_fail_score, match_fail_honor)
};

// A day-count reward: the matches to have played today, and the item.
struct KuafuTvtJoinTimesRow {
  int seq = 1;
  int jion_times = 1;
  ItemDataWrapper reward_item_l{.item_id = 28687, .num = 1, .is_bind = 1};
  FIELDS(seq, jion_times, reward_item_l)
};

struct KuafuTvtTable {
  static constexpr TableName kTable{"kuafu_tvt_auto"};
  std::vector<KuafuTvtShowRow> show_cfg;
  std::vector<KuafuTvtJoinTimesRow> join_times_reward;
  FIELDS(show_cfg, join_times_reward)
};

}  // namespace corvanth
