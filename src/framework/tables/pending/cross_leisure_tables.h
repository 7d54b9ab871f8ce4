#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/row_check.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The tables of the leisure events of the cross server: the dancing party, the farm and the
// pasture. The farm's rules and the pasture's skills feed their in-scene panels; the rest waits
// for the events themselves, the first of which moves its record into its folder.
// Fields ending in _s are seconds, in _ms milliseconds.
namespace corvanth {

// A row of a sheet whose rows carry no fields: the sheet gives only its count.
struct LeisureEmptyRow {
  FIELDS()
};

struct DancingPartyOtherRow {
  int scene_id = 0;
  int is_open = 0;  // The event's switch.
  int answer_count = 0;
  int answer_start_time_s = 0;
  int answer_time_s = 0;
  int answer_score = 0;
  int answer_qingyuan_val = 0;
  int answer_extra_reward_fac = 0;
  int cake_init_num = 0;
  int cake_feed_times = 0;
  int cake_get_score = 0;
  int cake_get_exp_fac = 0;
  int cake_get_qingyuan_val = 0;
  int dancing_start_time_s = 0;
  int dancing_last_time_s = 0;
  int couple_online_reward_fac = 0;
  FIELDS(scene_id, is_open, answer_count, answer_start_time_s, answer_time_s, answer_score,
         answer_qingyuan_val, answer_extra_reward_fac, cake_init_num, cake_feed_times,
         cake_get_score, cake_get_exp_fac, cake_get_qingyuan_val, dancing_start_time_s,
         dancing_last_time_s, couple_online_reward_fac)
};

struct DancingRankRewardRow {
  int min_rank = 0;
  int max_rank = 0;
  int reward_score = 0;
  ItemDataWrapper reward_item;
  FIELDS(min_rank, max_rank, reward_score, reward_item)

  Result<> AfterRead() const {
    return RowCheck().AtLeast("min_rank", min_rank, 1).Band("rank", min_rank, max_rank).Done();
  }
};

struct DancingQuestionRow {
  std::string question;
  std::string answer_A;
  std::string answer_B;
  FIELDS(question, answer_A, answer_B)
};

// A beat of the dance chart.
struct DancingSongRow {
  int song_id = 0;
  int time_ms = 0;
  int total_time_ms = 0;
  int type = 0;  // The move, 1 to 4.
  FIELDS(song_id, time_ms, total_time_ms, type)

  Result<> AfterRead() const {
    return RowCheck().Range("type", type, 1, 4).AtLeast("time_ms", time_ms, 0).Done();
  }
};

struct DancingPartyTable {
  static constexpr TableName kTable{"cross_dancing_party_auto"};
  DancingPartyOtherRow other;
  std::vector<DancingRankRewardRow> time_rank_reward;
  std::vector<DancingQuestionRow> question;
  std::vector<DancingSongRow> song_cfg;
  std::vector<LeisureEmptyRow> exp_cfg;
  std::vector<LeisureEmptyRow> activity_open_time;
  FIELDS(other, time_rank_reward, question, song_cfg, exp_cfg, activity_open_time)
};

struct FunnyFarmOtherRow {
  int scene_id = 0;
  int is_open = 0;
  int role_own_soil_max_count = 0;
  int soil_radius = 0;  // Tiles.
  int dirty_soil_interval = 0;
  int gather_id_dirty = 0;
  int fertilize_need_gold = 0;
  int fertilize_reduce_time = 0;
  int harm_need_gold = 0;
  int harm_increase_time = 0;
  int protect_need_gold = 0;
  int protect_time = 0;
  int double_score_begin_time = 0;  // HHMM.
  int double_score_end_time = 0;
  int pre_notify_time = 0;
  int relive_time = 0;
  std::string content;
  int ct_res_id = 0;
  int tip_res_id = 0;
  FIELDS(scene_id, is_open, role_own_soil_max_count, soil_radius, dirty_soil_interval,
         gather_id_dirty, fertilize_need_gold, fertilize_reduce_time, harm_need_gold,
         harm_increase_time, protect_need_gold, protect_time, double_score_begin_time,
         double_score_end_time, pre_notify_time, relive_time, content, ct_res_id, tip_res_id)
};

struct FarmPlantRow {
  int type = 0;
  std::string name;
  int score = 0;      // Of a harvest.
  int wait_time = 0;  // Growing.
  int fertilize_max_times = 0;
  int harm_max_times = 0;
  int steal_max_times = 0;
  int gather_id_growing = 0;
  int gather_id_harvest = 0;
  FIELDS(type, name, score, wait_time, fertilize_max_times, harm_max_times, steal_max_times,
         gather_id_growing, gather_id_harvest)

  Result<> AfterRead() const {
    return RowCheck().AtLeast("type", type, 0).AtLeast("wait_time", wait_time, 0).Done();
  }
};

struct FarmSoilRow {
  int seq = 0;  // From 0.
  int pos_x = 0;
  int pos_y = 0;
  FIELDS(seq, pos_x, pos_y)

  Result<> AfterRead() const { return RowCheck().AtLeast("seq", seq, 0).Done(); }
};

struct FunnyFarmTable {
  static constexpr TableName kTable{"cross_funny_farm_auto"};
  FunnyFarmOtherRow other;
  std::vector<FarmPlantRow> plant;
  std::vector<FarmSoilRow> soil;
  FIELDS(other, plant, soil)
};

struct PastureOtherRow {
  int scene_id = 0;
  int is_open = 0;
  int player_relive_time_s = 0;
  int day_max_get_score_times = 0;
  FIELDS(scene_id, is_open, player_relive_time_s, day_max_get_score_times)
};

struct PastureSkillRow {
  int index = 0;
  int skill_id = 0;
  int is_need_target = 0;
  FIELDS(index, skill_id, is_need_target)

  Result<> AfterRead() const {
    return RowCheck().Range("is_need_target", is_need_target, 0, 1).Done();
  }
};

// A pen, the rectangle from (x1, y1) to (x2, y2).
struct PastureFenceRow {
  int fence_id = 0;
  int x1 = 0;
  int x2 = 0;
  int y1 = 0;
  int y2 = 0;
  FIELDS(fence_id, x1, x2, y1, y2)

  Result<> AfterRead() const { return RowCheck().Band("x", x1, x2).Band("y", y1, y2).Done(); }
};

struct PastureTable {
  static constexpr TableName kTable{"cross_pasture_auto"};
  PastureOtherRow other;
  std::vector<PastureSkillRow> skill;
  std::vector<PastureFenceRow> fence;
  std::vector<LeisureEmptyRow> monster_info;
  std::vector<LeisureEmptyRow> create_pos;
  std::vector<LeisureEmptyRow> activity_open_time;
  FIELDS(other, skill, fence, monster_info, create_pos, activity_open_time)
};

}  // namespace corvanth
