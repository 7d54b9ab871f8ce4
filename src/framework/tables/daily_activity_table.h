#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "framework/tables/table.h"

// The daily activity list, as the activity windows show it and the practice server opens and
// closes what it dates.

namespace corvanth {

// One activity of the daily list: how it is named, from which level and on which days it runs, and
// where it is entered.
struct DailyActivityRow {
  int act_id = 0;
  int act_type = 0;
  std::string name;
  // The role level from which the activity is shown and announced.
  int level = 1;
  // Weekdays joined by ":", 1 for Monday to 7 for Sunday.
  std::string open_day = "1:2:3:4:5:6:7";
  // The activity hall, or a router string ("guild#liekun").
  std::string open_panel_name = "activity_hall";
  std::string res_name;
  std::string fun_name;
  // 0 hides the row from the daily list.
  int is_show_in_daily = 1;
  int sort = 0;
  // A red dot that counts in the `Activity` reminder group while the row is shown.
  std::string remind_id;
  // Two times of day joined by a dash, "20:00-20:30", where a row gives them; an activity that
  // runs more than once a day joins its spans with a bar, "19:00-19:30|22:00-22:30".
  std::string open_time;
  FIELDS(act_id, act_type, name, level, open_day, open_panel_name, res_name, fun_name,
         is_show_in_daily, sort, remind_id, open_time)

  // The weekdays of `open_day` that read as numbers.
  std::vector<int> OpenDays() const {
    std::vector<int> days;
    for (const std::string& piece : Split(open_day, ":")) {
      if (const std::optional<int> day = ParseInt(piece)) days.push_back(*day);
    }
    return days;
  }
};

struct DailyActivityTable {
  static constexpr TableName kTable{"daily_activity_auto"};
  // By `act_id`.
  std::map<int, DailyActivityRow> daily;
  FIELDS(daily)
};

}  // namespace corvanth
