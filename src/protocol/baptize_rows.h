/*
 * Describes the equipment re-roll configuration as plain data whose numbers start at zero and
 * whose texts and lists start empty. One BaptizeSheets value gathers the rows of the whole table.
 * Each struct names its members again in FIELDS, in declaration order, so a member added, renamed
 * or removed has to change in both places. The only logic is the test that tells percentage
 * attributes from plain amounts.
 */
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"

// The re-roll table's rows and the re-roll requests, which the practice server reads as well.

namespace corvanth {

// Client and practice server share these numbers, so an existing value must not be reassigned.
enum EQUIP_BAPTIZE_OPERA_TYPE : int {
  EQUIP_BAPTIZE_OPERA_TYPE_ALL_INFO = 0,
  EQUIP_BAPTIZE_OPERA_TYPE_OPEN_SLOT = 1,
  EQUIP_BAPTIZE_OPERA_TYPE_LOCK_OR_UNLOCK = 2,
  EQUIP_BAPTIZE_OPERA_TYPE_BEGIN_BAPTIZE = 3,
};

struct BaptizeOtherRow {
  int color_valua_1 = 0;
  int color_valua_2 = 0;
  int color_valua_3 = 0;
  int color_valua_4 = 0;
  int color_valua_5 = 0;
  int everyday_free_times = 0;
  int common_roll_cost = 0;
  int super_roll_cost = 0;
  int super_roll_cost_item_id = 0;
  int free_cold_down_time_h = 0;
  int grade_3_attr_add_percent_8 = 0;
  FIELDS(color_valua_1, color_valua_2, color_valua_3, color_valua_4, color_valua_5,
         everyday_free_times, common_roll_cost, super_roll_cost, super_roll_cost_item_id,
         free_cold_down_time_h, grade_3_attr_add_percent_8)
};

struct BaptizePartOpenRow {
  int equip_part = 0;
  int role_level = 0;
  FIELDS(equip_part, role_level)
};

struct BaptizeConsumeRow {
  int index = 0;  // Slot index, 0 to 3.
  int consume_gold = 0;
  FIELDS(index, consume_gold)
};

struct BaptizeLockConsumeRow {
  int lock_num = 0;
  int consume_stuff_id = 0;
  int consume_stuff_num = 0;
  int has_purple_use_gold = 0;
  FIELDS(lock_num, consume_stuff_id, consume_stuff_num, has_purple_use_gold)
};

struct BaptizeAttrRow {
  int seq = 0;
  std::string attr_name;
  // IsPercent compares the whole key when it has no underscore: "per" passes, while "percent_x"
  // and an empty key do not.
  std::string attr_type;  // "per_..." holds hundredths of a percent.
  int big_type = 0;
  int weight = 0;
  // Each of the five colours has its own low and high bound, and its own weight further down. For
  // a percentage key, a bound of 250 means 2.5 percent.
  int white_value_low = 0;
  int white_value_high = 0;
  int blue_value_low = 0;
  int blue_value_high = 0;
  int purple_value_low = 0;
  int purple_value_high = 0;
  int orange_value_low = 0;
  int orange_value_high = 0;
  int red_value_low = 0;
  int red_value_high = 0;
  int white_weight = 0;
  int blue_weight = 0;
  int purple_weight = 0;
  int orange_weight = 0;
  int red_weight = 0;
  FIELDS(seq, attr_name, attr_type, big_type, weight, white_value_low, white_value_high,
         blue_value_low, blue_value_high, purple_value_low, purple_value_high, orange_value_low,
         orange_value_high, red_value_low, red_value_high, white_weight, blue_weight, purple_weight,
         orange_weight, red_weight)

  // A key whose first "_"-separated word is "per" holds hundredths of a percent.
  bool IsPercent() const { return attr_type.substr(0, attr_type.find('_')) == "per"; }
};

// Announcement rows; the client reads none of them.
struct BaptizeBroadcastRow {
  FIELDS()
};

// The sheets of equip_baptize_cfg_auto.
struct BaptizeSheets {
  // A single row, so it is there even when the lists below are empty.
  BaptizeOtherRow other;
  std::vector<BaptizePartOpenRow> part_open;
  std::vector<BaptizeConsumeRow> baptize_consume;
  std::vector<BaptizeLockConsumeRow> lock_consume;
  std::vector<BaptizeAttrRow> baptize_attr;
  std::vector<BaptizeBroadcastRow> broadcast;
  FIELDS(other, part_open, baptize_consume, lock_consume, baptize_attr, broadcast)
};

}  // namespace corvanth
