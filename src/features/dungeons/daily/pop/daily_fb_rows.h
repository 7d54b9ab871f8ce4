#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

// The resource dungeons' kinds.
enum DailyFbType : int { kDailyFbExp = 0, kDailyFbCoin = 1, kDailyFbItem = 2 };

// One resource dungeon: what it asks, how often it opens free, the price of one more, the
// background picture and the four rewards shown.
struct DailyFbRow {
  int dailyfb_type = 0;
  std::string fb_name;
  std::string fb_desc;
  int role_level = 0;
  int64_t capability = 0;  // Recommended.
  int day_times = 0;       // Free entries a day.
  int64_t cost_gold = 0;   // Of one bought entry.
  int bg_res = 1;
  int drop_item_1 = 0;
  int drop_item_2 = 0;
  int drop_item_3 = 0;
  int drop_item_4 = 0;
  FIELDS(dailyfb_type, fb_name, fb_desc, role_level, capability, day_times, cost_gold, bg_res,
         drop_item_1, drop_item_2, drop_item_3, drop_item_4)
};

struct DailyFbConfigTable {
  static constexpr TableName kTable{"dailyfbconfig_auto"};
  std::vector<DailyFbRow> dailyfb;
  FIELDS(dailyfb)
};

}  // namespace corvanth
