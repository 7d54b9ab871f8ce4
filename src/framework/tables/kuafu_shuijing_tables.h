#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The two tables of the cross crystal battle. The first holds the battle as the crystal model
// reads it; the second holds the same sheets with other values, among them the upper layer and
// the prices that the buy window shows. The sheets without columns belong to the server's side.

namespace corvanth {

struct CrossShuiJingOtherRow {
  int add_gongji_per = 0;  // Percent, for each bought buff.
  int add_fangyu_per = 0;
  int add_maxhp_per = 0;
  int buy_buff_cost = 0;  // Gold.
  int gather_times = 0;   // Gathers allowed.
  int relive_time = 0;    // Seconds.
  int kill_add_score = 0;
  int assist_add_score = 0;
  int ct_res_id = 0;
  int tip_res_id = 0;
  std::string content;  // The rules, numbered points apart by empty lines.
  int is_open = 0;
  int open_day = 0;
  FIELDS(add_gongji_per, add_fangyu_per, add_maxhp_per, buy_buff_cost, gather_times, relive_time,
         kill_add_score, assist_add_score, ct_res_id, tip_res_id, content, is_open, open_day)
};

struct CrossShuiJingLayerRow {
  int layer = 0;  // From 0.
  int scene_id = 0;
  int need_score = 0;              // To rise to this layer.
  int driect_enter_cost_gold = 0;  // To enter it directly.
  FIELDS(layer, scene_id, need_score, driect_enter_cost_gold)
};

struct CrossShuiJingGatherRow {
  int gather_id = 0;
  int gather_type = 0;
  int gather_time = 0;  // Seconds that one gather takes.
  int flush_time = 0;   // Seconds until the crystal comes back.
  int add_score = 0;
  int bind_gold = 0;
  int shengwang = 0;
  int stone_id = 0;
  int stone_num = 0;
  int stone_is_bind = 0;
  FIELDS(gather_id, gather_type, gather_time, flush_time, add_score, bind_gold, shengwang, stone_id,
         stone_num, stone_is_bind)
};

// Final positions rank_low to rank_high, both included; rank_low is the better end.
struct CrossShuiJingScoreRewardRow {
  int rank_low = 0;
  int rank_high = 0;
  int shengwang = 0;
  std::vector<ItemDataWrapper> reward_item1;  // Entry 0 is a gift.
  FIELDS(rank_low, rank_high, shengwang, reward_item1)
};

// A row whose columns only the server knows.
struct CrossShuiJingServerRow {
  FIELDS()
};

struct CrossShuiJingSheets {
  std::vector<CrossShuiJingOtherRow> other;
  std::vector<CrossShuiJingLayerRow> layer;
  std::vector<CrossShuiJingGatherRow> gather;
  std::vector<CrossShuiJingScoreRewardRow> score_reward;
  std::vector<CrossShuiJingServerRow> flush_point;
  std::vector<CrossShuiJingServerRow> realive_point_list;
  std::vector<CrossShuiJingServerRow> activity_open_time;
  FIELDS(other, layer, gather, score_reward, flush_point, realive_point_list, activity_open_time)
};

struct CrossShuiJingTable : CrossShuiJingSheets {
  static constexpr TableName kTable{"cross_shuijing_auto"};
};

struct CrossShuiJingSecondTable : CrossShuiJingSheets {
  static constexpr TableName kTable{"cross_shuijing1_auto"};
};

}  // namespace corvanth
