#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/tables/plaza_tower_tables.h"
#include "framework/tables/table.h"
#include "framework/tables/zhu_xie_table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// An activity of the daily activity window, in display order.
struct DailyActShowRow {
  int act_type = 1;  // A Day_Act_Type.
  std::string act_name;
  int big_type = 3;  // Its group; 0 for a tab of its own.
  std::string type_name;
  int res = 1;
  std::string dec;  // Markup: days, hours and levels.
  std::string reward_1_name;
  std::string reward_2_name;
  std::string rewart_1_star;
  std::string rewart_2_star;
  FIELDS(act_type, act_name, big_type, type_name, res, dec, reward_1_name, reward_2_name,
         rewart_1_star, rewart_2_star)
};

// What an activity offers a band of levels.
struct DailyActLevelRow {
  int act_type = 3;
  int level_min = 1;
  int level_max = 2000;
  std::string show_level;
  std::string capability;
  std::string drop_item_1;  // Item ids, or empty.
  std::string drop_item_2;
  std::string drop_item_3;
  std::string drop_item_4;
  std::string s_drop_item_1;
  FIELDS(act_type, level_min, level_max, show_level, capability, drop_item_1, drop_item_2,
         drop_item_3, drop_item_4, s_drop_item_1)
};

struct DailyActCfgTable {
  static constexpr TableName kTable{"daily_act_cfg_auto"};
  std::vector<DailyActShowRow> show_cfg;
  std::vector<DailyActLevelRow> level_cfg;
  FIELDS(show_cfg, level_cfg)
};

// The beast plaza's and the tower of demons' tables, by the names their readers give them.
using YaoShouGuangChangEntryTable = YaoShouGuangChangTable;
using SuoYaoTaEntryTable = SuoYaoTaTable;
using SuoYaoTaLayoutTable = SuoYaoTaTable;

struct ShuiJingOtherRow {
  int gather_max_times = 30;  // A day.
  int scene_id = 0;
  int relive_time = 0;
  std::string content;
  FIELDS(gather_max_times, scene_id, relive_time, content)
};

struct ShuiJingGatherRow {
  int gather_type = 1;
  int gather_id = 191;
  int gather_time = 30;
  int flush_time = 30;
  int64_t bind_coin = 0;
  int64_t bind_gold = 0;
  int64_t nv_wa_shi = 0;
  FIELDS(gather_type, gather_id, gather_time, flush_time, bind_coin, bind_gold, nv_wa_shi)
};

struct ActivityShuiJingTable {
  static constexpr TableName kTable{"activityshuijing_auto", TableFolder::kAuto, /*partial=*/true};
  ShuiJingOtherRow other;
  std::vector<ShuiJingGatherRow> gather;
  FIELDS(other, gather)
};

}  // namespace corvanth
