#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// ---- Daily work: counts of the day's tasks, turned into activeness and a level ----

enum class DAILY_WORK_OPERA_REQ_TYPE : int {
  DW_OPERA_REQ_TYPE_UPLEVEL = 0,
  DW_OPERA_REQ_TYPE_FETCH_REWARD = 1,
  DW_OPERA_REQ_TYPE_CHARGE_SWORD = 2,
  DW_OPERA_REQ_TYPE_IS_CHARGE = 3,
  DW_OPERA_REQ_TYPE_FIND_BACK = 4,
};

// Fields that a kind of request does not use are 0.
struct CSDailyWorkOperaReq {
  static constexpr MessageType kType = MessageBlock::kBiZuo + 1;
  DAILY_WORK_OPERA_REQ_TYPE opera_type = DAILY_WORK_OPERA_REQ_TYPE::DW_OPERA_REQ_TYPE_UPLEVEL;
  int sword_type = 0;
  int level = 0;
  int is_charge = 0;
  int find_type = 0;  // A work type, or 0 with find_all 1.
  int find_all = 0;
  FIELDS(opera_type, sword_type, level, is_charge, find_type, find_all)
};

// One kind of work: `index` is its work type.
struct DailyWorkTimes {
  int index = 0;
  int complete_times = 0;
  int yesterday_complete_times = 0;  // Negative keeps the work out of finding back.
  FIELDS(index, complete_times, yesterday_complete_times)
};

struct SCDailyWorkAllInfo {
  static constexpr MessageType kType = MessageBlock::kBiZuo + 2;
  int level = 0;
  int exp = 0;
  int is_can_findback = 0;
  int old_charge_sword_flag = 0;
  // Bit s is set once the hall's activity of act_seq s has been joined today.
  uint32_t activity_hall_join_flag = 0;
  std::vector<DailyWorkTimes> complete_times_list;
  FIELDS(level, exp, is_can_findback, old_charge_sword_flag, activity_hall_join_flag,
         complete_times_list)
};

struct SCDailyWorkLevelInfo {
  static constexpr MessageType kType = MessageBlock::kBiZuo + 3;
  int level = 0;
  int exp = 0;
  int is_success = 0;
  FIELDS(level, exp, is_success)
};

// The role now shows another sword image; the client reads nothing of it.
struct SCSwordImageChange {
  static constexpr MessageType kType = MessageBlock::kBiZuo + 4;
  int64_t obj_id = 0;
  int sword_type = 0;
  FIELDS(obj_id, sword_type)
};

// ---- The daily-work table, which the server reads too ----

// One kind of work, on the weekdays of `show_day`.
struct DailyWorkRow {
  int type = 0;
  std::string show_day;  // Weekdays joined by "|", 0 Sunday to 6 Saturday.
  int open_level = 0;
  int close_level = 0;  // 0: never closes.
  int complete_max_times = 0;
  int buy_times = 0;
  int exp_per_times = 0;
  std::string name;
  std::string icon;
  std::string res_name;
  std::string open_panel;  // "module#tab"; module "activity_hall" joins through the hall.
  FIELDS(type, show_day, open_level, close_level, complete_max_times, buy_times, exp_per_times,
         name, icon, res_name, open_panel)
};

struct DailyWorkOtherRow {
  int gold_per_exp = 0;  // Gold for each 100 points of activeness found back.
  FIELDS(gold_per_exp)
};

// One daily-work level; its image type is the sword image reached there.
struct DailyWorkLevelRow {
  int level = 0;
  int need_exp = 0;  // Activeness needed to leave the level.
  int type = 0;
  std::string name;
  int res_id = 0;
  double scale = 1;
  int adjust_x = 0;
  int adjust_height = 0;
  std::vector<ItemDataWrapper> reward_item;  // From 0.
  int64_t capability = 0;
  int role_level = 0;  // Read from the level-1 row: the role level to ride the fight mount.
  int gongji = 0;
  int fangyu = 0;
  int maxhp = 0;
  FIELDS(level, need_exp, type, name, res_id, scale, adjust_x, adjust_height, reward_item,
         capability, role_level, gongji, fangyu, maxhp)
};

// A line of the week calendar: what starts at one time on each day of the week.
struct DailyWorkWeekRow {
  int opengame_day = 0;
  int activity_time = 0;  // Hours times 100 plus minutes.
  std::string name1;
  std::string name2;
  std::string name3;
  std::string name4;
  std::string name5;
  std::string name6;
  std::string name7;
  FIELDS(opengame_day, activity_time, name1, name2, name3, name4, name5, name6, name7)
};

struct DailyWorkSheets {
  std::vector<DailyWorkRow> work;
  std::vector<DailyWorkOtherRow> other;
  std::vector<DailyWorkLevelRow> level;
  std::vector<DailyWorkWeekRow> week;
  FIELDS(work, other, level, week)
};

}  // namespace corvanth
