#pragma once

#include <vector>

#include "features/events/bizuo/activity_hall_rows.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

// The daily-work model. It turns the activity sheet of dailywork_auto into today's hall; every
// query reads the tables and the clocks afresh, so the list follows the day, the time of day and
// the server's age without being told.
class BiZuoData {
 public:
  // Today's activities, joinable ones first. The look-ahead asks ten seconds ahead, and whether
  // the registry has them open.
  std::vector<HallActivity> GetActivityHallCfg(bool look_ahead = false) const;
  // The current version's rows in table order, whatever the day.
  std::vector<ActivityHallRow> GetActivityHallCfgTwo() const;
  // Every row of every version.
  const std::vector<ActivityHallRow>& AllHallRows() const { return table_->activity_hall; }

 private:
  Table<DailyWorkHallTable> table_;
};

}  // namespace corvanth
