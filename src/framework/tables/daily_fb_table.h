#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"

// The resource dungeons of dailyfbconfig_auto: what their window shows, and what the practice
// server lets a role enter and charges.

namespace corvanth {

// The resource dungeons' kinds.
enum DailyFbType : int { kDailyFbExp = 0, kDailyFbCoin = 1, kDailyFbItem = 2, kDailyFbJade = 3 };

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
  int complete_task_id = 0;  // To be done first.
  int res = 0;               // The dungeon's picture.
  std::string reward_1_name;
  int rewart_1_star = 1;  // 1 to 3.
  std::string reward_2_name;
  int rewart_2_star = 1;
  FIELDS(dailyfb_type, fb_name, fb_desc, role_level, capability, day_times, cost_gold, bg_res,
         drop_item_1, drop_item_2, drop_item_3, drop_item_4, complete_task_id, res, reward_1_name,
         rewart_1_star, reward_2_name, rewart_2_star)

  // A drop slot that holds this shows nothing.
  static constexpr int kNoDrop = 65535;
  // The four drop slots in order; an empty one reads 0.
  std::array<int, 4> Drops() const {
    std::array<int, 4> drops = {drop_item_1, drop_item_2, drop_item_3, drop_item_4};
    for (int& drop : drops) {
      if (drop == kNoDrop || drop < 0) drop = 0;
    }
    return drops;
  }

  // A kind past the jade dungeon, a negative count or price, or a grade outside 1 to 3 leaves the
  // row out.
  Result<> AfterRead() const {
    constexpr int kMaxStars = 3;
    if (dailyfb_type < kDailyFbExp || dailyfb_type > kDailyFbJade) {
      return Fail("dailyfb_type %d is no daily dungeon", dailyfb_type);
    }
    if (day_times < 0 || cost_gold < 0) return Fail("day_times and cost_gold cannot be negative");
    for (const int stars : {rewart_1_star, rewart_2_star}) {
      if (stars < 1 || stars > kMaxStars) return Fail("a grade of %d stars", stars);
    }
    return {};
  }
};

struct DailyFbConfigTable {
  static constexpr TableName kTable{.name = "dailyfbconfig_auto", .partial = true};
  std::vector<DailyFbRow> dailyfb;
  FIELDS(dailyfb)
};

}  // namespace corvanth
