/*
 * Fills the week calendar once from the daily-work data, one list row for each start time with
 * seven day columns, and turns the packed start times into clock text.
 */
#include "features/events/bizuo/bizuo_week_page.h"

#include <array>

#include "base/format.h"
#include "features/events/bizuo/bizuo_ctrl.h"

namespace corvanth {
namespace {

constexpr int kMinutesPerHour = 100;  // In `activity_time`, hours times 100 plus minutes.

}  // namespace

std::string BiZuoWeekCalendarRender::StartTime(int activity_time) {
  // Division gives the hour and the remainder the minutes, padded to two digits: 1405 gives 14 and
  // 5, so "14:05".
  return Format("%d:%02d", activity_time / kMinutesPerHour, activity_time % kMinutesPerHour);
}

void BiZuoWeekCalendarRender::OnFlush() {
  const DailyWorkWeekRow& row = GetData();
  Text("lbl_activity_time").Set(StartTime(row.activity_time));
  // The order here decides the column: entry 0 goes to the label ending in 1, entry 6 to the one
  // ending in 7.
  const std::array<const std::string*, 7> names = {&row.name1, &row.name2, &row.name3, &row.name4,
                                                   &row.name5, &row.name6, &row.name7};
  for (size_t day = 0; day < names.size(); ++day) {
    Text(Format("lbl_activity_name_%d", day + 1)).Set(*names[day]);
  }
  // Rows take turns, counted from 1.
  const bool odd = GetIndex() % 2 == 1;
  Image("img9_activity_item_bg").SetPicture(CalendarRowPicture(odd));
}

void BiZuoWeekPage::LoadCallBack() {
  list_ = Place<ListView<BiZuoWeekCalendarRender>>("ph_week_calendar_list");
  list_->SetDataList(BiZuoCtrl::Instance().Data().GetWeekCalendarItemData());
  list_->JumpToIndex(1);
}

}  // namespace corvanth
