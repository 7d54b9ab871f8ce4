#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The first and daily top-up rewards' tables, as the reward windows show them and the practice
// server pays them.

namespace corvanth {

// ---- firstchongzhirewardcfg_auto ----

struct FirstRechargeRow {
  int first_chongzhi_type = 0;  // The tier, 1 to 3, equal to its place.
  int64_t need_total_chongzhi = 0;
  std::string show_left;
  std::string show_right;
  // By base profession.
  std::vector<ItemDataWrapper> reward_item_prof_1;
  std::vector<ItemDataWrapper> reward_item_prof_2;
  std::vector<ItemDataWrapper> reward_item_prof_3;
  std::vector<ItemDataWrapper> reward_item_prof_4;
  FIELDS(first_chongzhi_type, need_total_chongzhi, show_left, show_right, reward_item_prof_1,
         reward_item_prof_2, reward_item_prof_3, reward_item_prof_4)
};

// The older daily first-recharge series: three rewards for each day of an eight-day cycle.
struct DailyFirstRechargeRow {
  int opengame_day = 1;  // The cycle day, 1 to 8.
  int daily_first_chongzhi_type = 1;
  int64_t need_total_chongzhi = 0;
  ItemDataWrapper reward_item1;  // An item_id of 0 is none.
  ItemDataWrapper reward_item2;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(opengame_day, daily_first_chongzhi_type, need_total_chongzhi, reward_item1, reward_item2,
         reward_item)
};

struct DailyFirstRechargeDayRow {
  int total_first_chongzhi_type = 0;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(total_first_chongzhi_type, reward_item)
};

struct FirstRechargeTable {
  static constexpr TableName kTable{"firstchongzhirewardcfg_auto"};
  std::vector<FirstRechargeRow> first_chongzhi_reward;
  std::vector<DailyFirstRechargeRow> daily_chongzhi_reward;
  std::vector<DailyFirstRechargeDayRow> total_chongzhi_reward;
  FIELDS(first_chongzhi_reward, daily_chongzhi_reward, total_chongzhi_reward)
};

// ---- daily_total_recharge_auto: both sheets are grouped by level band, in ascending order ----

struct DailyTotalRechargeRow {
  int role_level = 0;  // The band's lowest level.
  int seq = 0;         // The tier less 1.
  int64_t need_recharge_gold = 0;
  std::vector<ItemDataWrapper> reward_item;
  int show_effect = 0;  // The showcase's base id; the role's base profession is added.
  std::string pos_x_y;  // "x|y"
  FIELDS(role_level, seq, need_recharge_gold, reward_item, show_effect, pos_x_y)
};

struct RechargeDayRow {
  int role_level = 0;
  int seq = 0;
  int total_recharge_day = 0;
  ItemDataWrapper reward_item;
  FIELDS(role_level, seq, total_recharge_day, reward_item)
};

struct DailyTotalRechargeTable {
  static constexpr TableName kTable{"daily_total_recharge_auto"};
  std::vector<DailyTotalRechargeRow> daily_total_recharge_reward;
  std::vector<RechargeDayRow> total_recharge_day_reward;
  FIELDS(daily_total_recharge_reward, total_recharge_day_reward)
};

}  // namespace corvanth
