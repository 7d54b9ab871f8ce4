#pragma once

#include <string>

#include "features/events/bizuo/bizuo_tables.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// A line of the week calendar: a start time, and what starts then on each day.
class BiZuoWeekCalendarRender : public UnmarkedRender<DailyWorkWeekRow> {
 public:
  // 2030 reads "20:30", 905 "9:05".
  static std::string StartTime(int activity_time);

 private:
  void OnFlush() override;
};

// The week's activities by start time, a column for each day. Filled when first built.
class BiZuoWeekPage : public TabPage {
 private:
  void LoadCallBack() override;

  Handle<ListView<BiZuoWeekCalendarRender>> list_;
};

}  // namespace corvanth
