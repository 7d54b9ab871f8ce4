#pragma once

#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

struct ExpJadeOtherRow {
  int day_count = 0;               // Takes a day.
  int gold_vip_add_day_count = 0;  // More takes a day for gold members.
  int onefive_times_need_gold = 0;
  int onefive_times_need_vip_level = 0;
  int two_times_need_gold = 0;
  FIELDS(day_count, gold_vip_add_day_count, onefive_times_need_gold, onefive_times_need_vip_level,
         two_times_need_gold)
};

// The jade's capacity at one role level.
struct ExpJadeLevelRow {
  int level = 0;
  int64_t max_jade_exp = 0;
  int reward_gold_bind = 0;  // Shown beside a full take.
  FIELDS(level, max_jade_exp, reward_gold_bind)
};

struct ExpJadeVipRow {
  int vip_level = 0;
  int exp_per = 0;  // Shown divided by 100.
  int onefive_times_free_count = 0;
  FIELDS(vip_level, exp_per, onefive_times_free_count)
};

struct ExpJadeTable {
  static constexpr TableName kTable{"expjadeconfig_auto"};
  std::vector<ExpJadeOtherRow> other;
  std::vector<ExpJadeLevelRow> exp_jade_list;
  std::vector<ExpJadeVipRow> vip_exp_per;
  FIELDS(other, exp_jade_list, vip_exp_per)
};

}  // namespace corvanth
