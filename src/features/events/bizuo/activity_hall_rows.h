#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// How an activity of the hall is entered.
enum class HallOpenType {
  kWindow = 1,  // open_panel_name is a router text.
  kFly = 2,     // fun_name lists places as "scene#x#y", joined by "||".
  kRoom = 3,    // A room activity, a cross-server hop, or a plain entry request.
  kNpc = 4,     // fun_name is an NPC's id.
  kHangUp = 5,  // The task model's hang-up spot.
};

// One activity of the hall, in one version of it. Times of day are zero-padded 24-hour texts, so
// that comparing texts compares times.
struct ActivityHallRow {
  int act_type = 0;
  int opengame_day = 0;  // The last open-server day that this version of the hall serves.
  int is_show_in_daily = 1;
  std::string open_day = "1:2:3:4:5:6:7";  // Weekdays, 1 Monday to 7 Sunday.
  std::string open_time;
  std::string close_time;
  std::string open_time_2;  // For two slots a day: "start|start", "end|end"; otherwise empty.
  std::string close_time_2;
  int openserverday_limit = 0;  // 0, or the open-server day from which it is offered.
  int level = 0;
  std::string name;
  std::string open_tips;
  std::string tips;
  std::string des;
  std::string res_head;
  std::string res_name;
  std::vector<ItemDataWrapper> reward_item;  // From 0.
  int open_type = 0;
  std::string open_panel_name;
  std::string fun_name;
  int act_seq = 0;
  FIELDS(act_type, opengame_day, is_show_in_daily, open_day, open_time, close_time, open_time_2,
         close_time_2, openserverday_limit, level, name, open_tips, tips, des, res_head, res_name,
         reward_item, open_type, open_panel_name, fun_name, act_seq)
};

// Today's copy of a row. Each flag is 0 or 1, and the hall sorts on them in ascending order.
struct HallActivity : ActivityHallRow {
  int is_open_day = 0;  // 0 when the activity runs today.
  int is_overdue = 0;   // Today's slot is over.
  int is_opening = 0;
  int is_openserver_limit = 0;
  int level_limit = 0;
  int is_in_open = 0;  // Only with the look-ahead: the registry says it is open.
};

// The daily-work table; the hall reads only its sheet of activities.
struct DailyWorkHallTable {
  static constexpr TableName kTable{"dailywork_auto", TableFolder::kAuto, /*partial=*/true};
  std::vector<ActivityHallRow> activity_hall;
  FIELDS(activity_hall)
};

}  // namespace corvanth
