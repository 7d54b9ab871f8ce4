/*
 * Joins the server's last daily-work record with the config tables, the role's level and the
 * server clock. A full record passes through SetAllInfo, which builds the list of today's kinds,
 * fills and sorts it, and then copies yesterday's missed kinds into the find list. The cost
 * queries work on that find list, while the level queries look up the stored level and experience
 * in the level table. The activity hall queries near the end use neither the record nor the lists,
 * only tables, clocks and the role's level.
 */
#include "features/events/bizuo/bizuo_data.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <optional>
#include <tuple>

#include "base/maths.h"
#include "base/text.h"
#include "framework/constants/tab_index.h"
#include "framework/global_config.h"
#include "framework/resources/ui_folders.h"
#include "framework/tables/pending/task_goal_tables.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_seams.h"
#include "player/activity/version_tag.h"
#include "player/day_counter/day_counter_data.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/day_counter.h"

namespace corvanth {
namespace {

constexpr double kLookAheadSeconds = 10;
// 21600 seconds are six hours, so the weekday that WorkWeekday gives changes six hours after
// midnight: at 05:59 on Monday it is still Sunday's.
constexpr double kGameDayShift = 21600;
constexpr int kJoinFlagBits = 32;
constexpr int kLastSortLayer = 999;
// Kinds that sort behind the other unfinished work: always, or once enough is done.
constexpr int kAlwaysLastType = 2;
constexpr int kLastOnceDoneType = 7;
constexpr int kLastOnceDoneTimes = 10;
// Hall activities are joined, not done again: they are never found back.
constexpr int kNeverFoundBackType = 11;
// Image types are numbered from 0, so the walks below try 0 to 7.
constexpr int kImageTypes = 8;
// Without a level-1 row the fight mount never opens.
constexpr int kNoFightMountLevel = 999;
// The cross-server night fight replaces the local one, and activity 3088 replaces 34, from this
// open-server day on.
constexpr int kCrossNightFightDay = 21;
constexpr int kLocalBattleType = 34;
constexpr int kCrossBattleType = 3088;

bool IsShown(const ActivityHallRow& row) { return row.is_show_in_daily == 1; }

// `days` are weekdays joined by ":".
bool IsListedDay(std::string_view days, int weekday) {
  return std::ranges::any_of(Split(days, ":"), [weekday](const std::string& day) {
    return ParseInt(Trim(day)) == weekday;
  });
}

// std::tie holds references, so a key must not outlive its row. Each flag is 0 in the good case,
// so ascending order puts activities within the role's level first, then those whose open-server
// day has come, and ends with the earlier opening time.
auto SortKey(const HallActivity& row) {
  return std::tie(row.level_limit, row.is_openserver_limit, row.is_open_day, row.is_overdue,
                  row.open_time);
}

HallActivity TodaysCopy(const ActivityHallRow& row, int weekday, const std::string& now,
                        bool look_ahead) {
  HallActivity copy{row};
  const bool runs_today = IsListedDay(row.open_day, weekday);
  copy.is_open_day = runs_today ? 0 : 1;
  // Times are compared as text, which follows the clock only while both sides are zero-padded:
  // "9:30" would come after "10:00". With the look-ahead an activity counts as overdue from its
  // opening, not from its close.
  copy.is_overdue = look_ahead ? row.open_time <= now : row.close_time <= now;
  // Both ends are included. In the closing second itself, without the look-ahead, a row is overdue
  // and opening at once, so readers must choose which flag to test first.
  copy.is_opening = runs_today && row.open_time <= now && now <= row.close_time;
  // A limit of 0 or less means none. With a limit of 3, days 1 and 2 are too early and day 3 is
  // not.
  copy.is_openserver_limit =
      row.openserverday_limit > 0 && TimeCtrl::GetCurOpenServerDay() < row.openserverday_limit;
  copy.level_limit = RoleData::Instance().GetRoleLevel().level < row.level;
  copy.is_in_open = look_ahead && ActivityData::Instance().GetActivityIsOpen(row.act_type);
  return copy;
}

bool ListsWeekday(std::string_view show_day, int weekday) {
  return std::ranges::any_of(Split(show_day, "|"), [weekday](const std::string& day) {
    return ParseInt(Trim(day)) == weekday;
  });
}

// UpdateBiZuoInfo sorts by this key from high to low: unfinished work first, then type_sort 1
// before 0, then the higher layer. Type 3 has layer 996 and type 5 has 994, so type 3 comes first.
auto WorkSortKey(const BiZuoWorkItem& row) {
  return std::tie(row.not_complete, row.type_sort, row.sort_layer);
}

// The gold for `missed` activeness, rounded up: a part of a gold is a whole one.
int64_t GoldFor(int64_t missed, int gold_per_exp) {
  int64_t hundredths = 0;
  // The rate is in hundredths of a gold. Missing 30 at a rate of 25 makes 750 hundredths, and (750
  // + 99) / 100 gives 8 gold. A product beyond 64 bits becomes the highest price instead of
  // wrapping round to a low one.
  if (__builtin_mul_overflow(missed, int64_t{gold_per_exp}, &hundredths)) {
    return std::numeric_limits<int64_t>::max();
  }
  if (hundredths <= 0) return 0;
  return (hundredths + 99) / 100;
}

}  // namespace

std::string WorkPicture(std::string_view prefix, const std::string& name) {
  return name.empty() ? std::string() : ResPath::GetBiZuo(std::string(prefix) + name);
}

std::string HallHeadPicture(const std::string& res_head) {
  return ResPath::GetActIvityHall("img_head_" + res_head);
}

std::string CalendarRowPicture(bool odd) {
  return ResPath::GetCommon(odd ? "img9_199" : "img9_200");
}

int64_t BiZuoWorkItem::MissedExp() const {
  // The cast comes before the multiplication, so the product is formed in 64 bits. With a target
  // of 10, 4 done and 5 for each time, 30 is missed. Beating the target makes the result negative,
  // and SetFindList leaves such rows out.
  return static_cast<int64_t>(Target() - yesterday_complete_times) * exp_per_times;
}

int BiZuoData::WorkWeekday(double server_time) {
  // The clamp keeps times below six hours from turning negative, and the remainder turns a weekday
  // of 7 into 0.
  return TimeUtil::ToCalendar(std::max(0.0, server_time - kGameDayShift)).weekday % 7;
}

void BiZuoData::SetAllInfo(const SCDailyWorkAllInfo& info) {
  info_ = info;
  // The order matters, since each step reads what the one before it wrote. Before UpdateBiZuoInfo
  // the rows hold counters only and their targets are 0, so SetFindList would find nothing missed.
  SetCompleteTimesList();
  UpdateBiZuoInfo();
  SetFindList();
}

// Only patches what the full record holds: before the first one there is nothing to patch, and
// the model stays empty.
void BiZuoData::SetLevelInfo(const SCDailyWorkLevelInfo& record) {
  if (!info_) return;
  // Neither list depends on the work level or its experience, so neither is rebuilt here.
  info_->level = record.level;
  info_->exp = record.exp;
}

// Reads info_ without a check, so it may run only once a record is stored.
void BiZuoData::SetCompleteTimesList() {
  const int weekday = WorkWeekday(TimeCtrl::GetServerTime());
  work_list_.clear();
  for (const DailyWorkTimes& times : info_->complete_times_list) {
    // One table row of the type that lists today's game weekday is enough to keep the kind.
    const bool listed = std::ranges::any_of(work_table_->work, [&](const DailyWorkRow& row) {
      return row.type == times.index && ListsWeekday(row.show_day, weekday);
    });
    if (!listed) continue;
    BiZuoWorkItem item;
    // Copies only the server's counters, the base part of the item. The table fields keep their
    // defaults until FillFromTable.
    static_cast<DailyWorkTimes&>(item) = times;
    work_list_.push_back(std::move(item));
  }
}

void BiZuoData::FillFromTable(BiZuoWorkItem& item, int role_level) const {
  // The item may have been filled before, so these fields start over. A kind without a table row
  // keeps them as set here: unfinished, with a target of 0.
  item.not_complete = 1;
  item.type_sort = 1;
  item.sort_layer = 0;
  item.complete_max_times = 0;
  item.buy_times = 0;
  item.open_level = 0;
  // When several rows serve the type, the last one wins.
  for (const DailyWorkRow& row : work_table_->work) {
    if (row.type != item.index) continue;
    item.type = row.type;
    item.complete_max_times = row.complete_max_times;
    item.buy_times = row.buy_times;
    item.exp_per_times = row.exp_per_times;
    item.name = row.name;
    item.icon = row.icon;
    item.res_name = row.res_name;
    item.open_level = row.open_level;
    item.close_level = row.close_level;
    // A close level of 0 or less never closes the work. Otherwise the close level itself is
    // already outside: with 20 and 50, the work is open from level 20 to 49.
    const bool below_close = row.close_level <= 0 || role_level < row.close_level;
    item.is_open = role_level >= row.open_level && below_close ? 1 : 0;
    item.not_complete = item.complete_times >= item.Target() ? 0 : 1;
    item.sort_layer = kLastSortLayer - row.type;
    const bool last_once_done =
        row.type == kLastOnceDoneType && item.complete_times >= kLastOnceDoneTimes;
    item.type_sort = row.type == kAlwaysLastType || last_once_done ? 0 : 1;
  }
}

void BiZuoData::UpdateBiZuoInfo() {
  const int role_level = RoleData::Level();
  for (BiZuoWorkItem& item : work_list_) FillFromTable(item, role_level);
  // Sorting has to wait until every row is filled, because the key is made of filled fields. Being
  // stable, it leaves rows with equal keys in their former order.
  std::ranges::stable_sort(work_list_, [](const BiZuoWorkItem& a, const BiZuoWorkItem& b) {
    return WorkSortKey(a) > WorkSortKey(b);
  });
}

void BiZuoData::SetFindList() {
  const int role_level = RoleData::Level();
  find_list_.clear();
  for (const BiZuoWorkItem& item : work_list_) {
    // A negative count for yesterday is never taken as missed work. With a target of 10, a count
    // of 9 is missed and a count of 10 is not.
    const bool missed =
        item.yesterday_complete_times >= 0 && item.Target() > item.yesterday_complete_times;
    if (missed && item.type != kNeverFoundBackType && item.open_level <= role_level) {
      find_list_.push_back(item);
    }
  }
}

bool BiZuoData::GetIsParticipationBySeq(int seq) const {
  // The range check must come first, because bitset::test throws for a position outside 0 to 31.
  if (!info_ || seq < 0 || seq >= kJoinFlagBits) return false;
  return std::bitset<kJoinFlagBits>(info_->activity_hall_join_flag).test(seq);
}

bool BiZuoData::CheckIfFindData() const {
  return info_ && info_->is_can_findback > 0 && !find_list_.empty();
}

int64_t BiZuoData::FindBackCost(const BiZuoWorkItem& row) const {
  const std::vector<DailyWorkOtherRow>& other = work_table_->other;
  // The rate stands in the sheet's first row. Without one the rate is 0, and so is the cost.
  return GoldFor(row.MissedExp(), other.empty() ? 0 : other.front().gold_per_exp);
}

bool BiZuoData::GetIsCanFind() const {
  if (!CheckIfFindData()) return false;
  const RoleInfo& role = RoleData::Instance().GetRoleInfo();
  // Plain and bound gold count together.
  const int64_t purse = SaturatingAdd(role.gold, role.bind_gold);
  return std::ranges::any_of(find_list_,
                             [&](const BiZuoWorkItem& row) { return FindBackCost(row) <= purse; });
}

int64_t BiZuoData::GetFindAllYuanBao() const {
  int64_t total = 0;
  // Each row is rounded up before it is added, so the total matches the prices shown on the rows:
  // two rows worth 1.5 gold each cost 4, not 3.
  for (const BiZuoWorkItem& row : find_list_) total = SaturatingAdd(total, FindBackCost(row));
  return total;
}

const DailyWorkLevelRow* BiZuoData::GetLevelCfgByLevel(int level) const {
  for (const DailyWorkLevelRow& row : work_table_->level) {
    if (row.level == level) return &row;
  }
  return nullptr;
}

// Takes the levels to run from 0 without gaps: 11 rows mean a top level of 10. An empty table
// gives -1.
int BiZuoData::GetMaxLevel() const { return static_cast<int>(work_table_->level.size()) - 1; }

int BiZuoData::CanLevelUpRemind() const {
  if (!info_) return 0;
  const DailyWorkLevelRow* row = GetLevelCfgByLevel(info_->level);
  // At the top level there is nothing to rise to, however much experience is stored.
  if (!row || info_->level >= GetMaxLevel()) return 0;
  return info_->exp >= row->need_exp ? 1 : 0;
}

double BiZuoData::LevelPercent() const {
  const DailyWorkLevelRow* row = info_ ? GetLevelCfgByLevel(info_->level) : nullptr;
  if (row == nullptr) return 0;
  // Must come before the division, which would otherwise be by 0. Past it, 30 of 120 gives 25, and
  // anything above the need stays at 100.
  if (row->need_exp <= 0) return 100;
  return 100.0 * std::clamp(info_->exp, 0, row->need_exp) / row->need_exp;
}

bool BiZuoData::LevelUpBtnIsVisible() const {
  return info_ && CanLevelUpRemind() > 0 && info_->level < GetMaxLevel();
}

int BiZuoData::GetFightMountOpenLevel() const {
  const DailyWorkLevelRow* row = GetLevelCfgByLevel(1);
  return row ? row->role_level : kNoFightMountLevel;
}

std::optional<int> BiZuoData::GetBiZuoTypeByLevel(int level) const {
  const DailyWorkLevelRow* row = GetLevelCfgByLevel(level);
  if (!row) return std::nullopt;
  return row->type;
}

// Several levels can share a type, and the first row in table order answers for it.
// GetHuanHuaLevel takes its level from that row.
const DailyWorkLevelRow* BiZuoData::GetEffectScaleValue(int type) const {
  for (const DailyWorkLevelRow& row : work_table_->level) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

std::optional<std::string> BiZuoData::GetBiZuoName(int type) const {
  const DailyWorkLevelRow* row = GetEffectScaleValue(type);
  if (!row) return std::nullopt;
  return row->name;
}

std::optional<int> BiZuoData::GetBiZuoEffect(int type) const {
  const DailyWorkLevelRow* row = GetEffectScaleValue(type);
  if (!row) return std::nullopt;
  return row->res_id;
}

int BiZuoData::GetBiZuoMaxType() const {
  const std::vector<DailyWorkLevelRow>& rows = work_table_->level;
  // The last row holds the highest type only while the table's types ascend.
  return rows.empty() ? 0 : rows.back().type;
}

int BiZuoData::GetHuanHuaLevel(int type) const {
  const DailyWorkLevelRow* row = GetEffectScaleValue(type);
  if (!row) return 1;
  // Type 0 counts from one level above its row, so a row at level 0 gives 1.
  return type == 0 ? row->level + 1 : row->level;
}

std::optional<int> BiZuoData::GetMaxEffectPath() const {
  const int level = info_ ? info_->level : 0;
  for (int type = 0; type < kImageTypes; ++type) {
    // The first type that needs more than the current level ends the walk, and the type before it
    // is the one reached. If type 1 needs 10 and type 2 needs 20, level 15 gives type 1's effect.
    // At level 0 the walk can end on type 0, and the clamp then keeps the index at 0. Once no type
    // lies above the level, the result is empty.
    if (GetHuanHuaLevel(type) > level) return GetBiZuoEffect(std::max(0, type - 1));
  }
  return std::nullopt;
}

int BiZuoData::GetShowMaxLevel() const {
  const int level = info_ ? info_->level : 0;
  // The same walk as in GetMaxEffectPath, but from type 1 and giving the type itself, with -1 when
  // no type lies above the level.
  for (int type = 1; type < kImageTypes; ++type) {
    if (GetHuanHuaLevel(type) > level) return std::max(0, type - 1);
  }
  return -1;
}

// Takes the first row of the type, while FillFromTable ends with the last. The two differ when a
// type has several rows.
const DailyWorkRow* BiZuoData::FirstWorkRow(int type) const {
  for (const DailyWorkRow& row : work_table_->work) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

std::optional<BiZuoPlace> BiZuoData::GetOpenViewByIndex(int type) const {
  const DailyWorkRow* row = FirstWorkRow(type);
  if (!row) return std::nullopt;
  // The text is a module name, optionally followed by "#" and a tab name: "A#b" gives module A and
  // the tab named b, and "A" alone leaves the tab unset.
  const std::vector<std::string> parts = Split(row->open_panel, "#");
  BiZuoPlace place{.module_name = parts.empty() ? std::string() : parts[0]};
  if (parts.size() > 1 && !parts[1].empty()) place.tab = TabIndex::ByName(parts[1]);
  return place;
}

std::vector<DailyWorkWeekRow> BiZuoData::GetWeekCalendarItemData() const {
  std::vector<DailyWorkWeekRow> rows;
  for (const DailyWorkWeekRow* row : RowsOfVersion(
           work_table_->week, &DailyWorkWeekRow::opengame_day, TimeCtrl::GetCurOpenServerDay())) {
    rows.push_back(*row);
  }
  return rows;
}

BiZuoWorkItem BiZuoData::GetcompleteTimeByIndex(int type) const {
  for (const BiZuoWorkItem& item : work_list_) {
    if (item.index == type) return item;
  }
  BiZuoWorkItem made;
  if (FirstWorkRow(type)) {
    // The index must be set before the fill, which finds the table rows by it.
    made.index = type;
    FillFromTable(made, RoleData::Level());
  }
  return made;
}

bool BiZuoData::GetIsComplete(int type) const {
  const DayCounterData& counters = DayCounterData::Instance();
  if (type == BIZUO_TYPE::HU_SONG) {
    // The escort sheet gives the runs that a role has free each day.
    const Table<HusongTable> escort;
    // Bought runs add to the free ones: with 3 free and 1 bought, the work is complete at the
    // fourth accepted escort.
    const int64_t runs = SaturatingAdd(escort->other.free_husong_times,
                                       counters.GetDayCount(DAYCOUNT_ID_HUSONG_TASK_VIP_BUY_COUNT));
    return runs <= counters.GetDayCount(DAYCOUNT_ID_ACCEPT_HUSONG_TASK_COUNT);
  }
  const Seam<int()>& prayers_left = ActivitySeams::Instance().prayers_left;
  // Until the prayer count is provided, prayers are judged by the work list like other kinds.
  if (type == BIZUO_TYPE::QIFU && prayers_left.Provided()) return prayers_left() <= 0;
  for (const BiZuoWorkItem& item : work_list_) {
    if (item.index == type) return item.complete_times >= item.Target();
  }
  // A kind that is not on today's list has nothing left to do, so it counts as complete.
  return true;
}

bool BiZuoData::IsShieldByActType(int activity_type,
                                  const std::vector<ActivityHallRow>& not_opened) {
  if (GLOBAL_CONFIG().package_info.config.agent_id == "dev") return false;
  const auto listed = [&](int type) {
    return std::ranges::any_of(not_opened,
                               [type](const ActivityHallRow& row) { return row.act_type == type; });
  };
  using namespace ACTIVITY_TYPE;
  if (listed(activity_type)) return true;
  // While a local activity is not open, its cross-server counterpart is held back with it.
  if (listed(YEZHANWANGCHENG) && activity_type == KUAFUYEZHANWANGCHENG) return true;
  if (listed(kLocalBattleType) && activity_type == kCrossBattleType) return true;
  const bool early = TimeCtrl::GetCurOpenServerDay() < kCrossNightFightDay;
  const bool cross = activity_type == kCrossBattleType || activity_type == KUAFUYEZHANWANGCHENG;
  const bool local = activity_type == kLocalBattleType || activity_type == YEZHANWANGCHENG;
  // One of each pair is shielded on any day: on day 20 the cross-server one, from day 21 the local
  // one. Types outside the pairs give false both ways.
  return early ? cross : local;
}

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
    // If no version was found, a row's number still differs from the empty optional, so every row
    // is skipped.
    if (row.opengame_day != version || !IsShown(row)) continue;
    HallActivity copy = TodaysCopy(row, weekday, now, look_ahead);
    // Only today's rows go on, so is_open_day never decides the sort below.
    if (copy.is_open_day == 0) today.push_back(std::move(copy));
  }
  std::ranges::stable_sort(
      today, [](const HallActivity& a, const HallActivity& b) { return SortKey(a) < SortKey(b); });
  return today;
}

// Unlike GetActivityHallCfg, this does not test IsShown, so rows kept out of the daily hall are
// returned too.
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
