#pragma once

#include <map>

#include "framework/tables/config_manager.h"
#include "framework/tables/daily_activity_table.h"

namespace corvanth {

// The daily activity list. A row lives as long as its reader, whatever the store unloads.
class DailyActivityConfig {
 public:
  // The first row, in `act_id` order, of that activity type; null when there is none.
  const DailyActivityRow* GetActivityConfig(int act_type) const;
  const std::map<int, DailyActivityRow>& Rows() const { return table_->daily; }

 private:
  Table<DailyActivityTable> table_;
};

}  // namespace corvanth
