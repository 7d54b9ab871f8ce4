#include "features/events/bizuo/bizuo_data.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "base/text.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/activity/version_tag.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr double kLookAheadSeconds = 10;

bool IsShown(const ActivityHallRow& row) { return row.is_show_in_daily == 1; }

// `days` are weekdays joined by ":".
bool IsListedDay(std::string_view days, int weekday) {
  return std::ranges::any_of(Split(days, ":"), [weekday](const std::string& day) {
    return ParseInt(Trim(day)) == weekday;
  });
}

auto SortKey(const HallActivity& row) {
  return std::tie(row.level_limit, row.is_openserver_limit, row.is_open_day, row.is_overdue,
                  row.open_time);
}

HallActivity TodaysCopy(const ActivityHallRow& row, int weekday, const std::string& now,
                        bool look_ahead) {
  HallActivity copy{row};
  const bool runs_today = IsListedDay(row.open_day, weekday);
  copy.is_open_day = runs_today ? 0 : 1;
  copy.is_overdue = look_ahead ? row.open_time <= now : row.close_time <= now;
  copy.is_opening = runs_today && row.open_time <= now && now <= row.close_time;
  copy.is_openserver_limit =
      row.openserverday_limit > 0 && TimeCtrl::GetCurOpenServerDay() < row.openserverday_limit;
  copy.level_limit = RoleData::Instance().GetRoleLevel() < row.level;
  copy.is_in_open = look_ahead && ActivityData::Instance().GetActivityIsOpen(row.act_type);
  return copy;
}

}  // namespace

std::vector<HallActivity> BiZuoData::GetActivityHallCfg(bool look_ahead) const {
  const double server_time = TimeCtrl::GetServerTime();
  const int weekday = ActivityWeekday(server_time);
  const std::string now = TimeUtil::FormatTable2HMS(
      TimeUtil::ToCalendar(server_time + (look_ahead ? kLookAheadSeconds : 0)));
  const std::vector<ActivityHallRow>& rows = table_->activity_hall;
  // The version is fixed by the first row that is also shown.
  std::vector<ActivityHallRow> shown;
  std::ranges::copy_if(rows, std::back_inserter(shown), IsShown);
  const std::optional<int> version =
      CurrentVersion(shown, &ActivityHallRow::opengame_day, TimeCtrl::GetCurOpenServerDay());
  std::vector<HallActivity> today;
  for (const ActivityHallRow& row : rows) {
    if (row.opengame_day != version || !IsShown(row)) continue;
    HallActivity copy = TodaysCopy(row, weekday, now, look_ahead);
    if (copy.is_open_day == 0) today.push_back(std::move(copy));
  }
  std::ranges::stable_sort(
      today, [](const HallActivity& a, const HallActivity& b) { return SortKey(a) < SortKey(b); });
  return today;
}

std::vector<ActivityHallRow> BiZuoData::GetActivityHallCfgTwo() const {
  std::vector<ActivityHallRow> current;
  for (const ActivityHallRow* row :
       RowsOfVersion(table_->activity_hall, &ActivityHallRow::opengame_day,
                     TimeCtrl::GetCurOpenServerDay())) {
    current.push_back(*row);
  }
  return current;
}

}  // namespace corvanth
