/*
 * Keeps one phase for each activity type, made of a status, the time that status ends and the
 * times of the run, and moves the phases along on the server's tick. When a phase's time is up, a
 * new one is worked out from the clock and the tables, the operator's calendar first and the daily
 * list after it, so no list of coming runs is stored. GM commands and other features put in forced
 * phases, which hold until their own time ends and then fall back to the plan. Status changes are
 * broadcast, and a player who enters is sent the phases as they stand.
 */
#include "practice/features/events/activities.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "base/local_time.h"
#include "base/text.h"
#include "framework/tables/daily_activity_table.h"
#include "practice/features/events/calendar.h"
#include "practice/features/world/world.h"

namespace corvanth::practice {
namespace {

using namespace ACTIVITY_TYPE;

// Only planned runs get this standby: one that starts at 19:00 turns to standby at 18:55.
constexpr int64_t kStandbySeconds = 5 * 60;
// An activity opened by hand lasts this long, or as long as its row's times say.
constexpr int64_t kForcedOpenSeconds = 30 * 60;
constexpr int64_t kForcedStandbySeconds = 60;
// Today and the seven days after it. A row that runs on one weekday, and whose window today is
// over, finds its next run at seven days ahead.
constexpr int kDaysAhead = 8;
constexpr int64_t kDaySeconds = 86400;
// How far a stretch of whole days of the calendar of events is followed, either way.
constexpr int kStretchDays = 62;
// In seconds. The notices fall on whole multiples of it, not on a count from the opening.
constexpr int64_t kInvasionInterval = 120;
constexpr int kRoomUserMax = 30;
// Where monsters invade.
constexpr int kInvadedScene = 103;
// Roles already in each room of a room activity, so that the rooms differ.
constexpr int kRoomCrowds[] = {18, 7, 12};
// SendRooms answers for these types and stays silent for others.
constexpr int kRoomActivities[] = {ZHUXIE, CHAOSWAR, ACTIVITY_PAOKU};
// What "activityopen:halls" opens: the cross-server halls, the mess battle and the night fight,
// each entered from a window of its own on the home server.
constexpr int kHalls[] = {KF_ONEVONE,  KF_PVP,     KF_HONORHALLS, KF_SHUIJING,
                          KF_ONE_VS_N, kf_FISHING, KUAFU_LUANDOU, YEZHANWANGCHENG};
// An activity opened by "activityopen" without its minutes.
constexpr int64_t kGmOpenMinutes = 12 * 60;

// The operator's dates for the events that no table of the client dates.
struct EventDatesRow {
  int act_type = 0;
  std::string name;
  int begin_day = 1;  // Open days of the server, from 1.
  int end_day = 0;    // 0: no last day.
  // Weekdays by the numbers of WeekdayOf, 1 for Monday, split at the colons.
  std::string open_day = "1:2:3:4:5:6:7";
  // One window only. A list such as the daily rows have splits into more than two parts at "-",
  // gives no window, and the row is passed over.
  std::string open_time = "00:00-24:00";
  FIELDS(act_type, name, begin_day, end_day, open_day, open_time)
};

struct EventCalendarTable {
  static constexpr TableName kTable{"event_calendar", "scripts/config/practice/"};
  std::vector<EventDatesRow> events;
  FIELDS(events)
};

// Seconds after midnight of "HH:MM".
std::optional<int64_t> TimeOfDay(std::string_view text) {
  const std::vector<int> parts = SplitInts(text, ":");
  if (parts.size() != 2) return std::nullopt;
  // "24:00" gives 86400, which equals kDaySeconds; the test for whole days in PlannedByCalendar
  // needs that.
  return int64_t{parts[0]} * 3600 + int64_t{parts[1]} * 60;
}

// The end is the first second outside the window: the planners take a run as over once the clock
// reaches it.
struct Window {
  int64_t start = 0;  // After midnight.
  int64_t end = 0;
};

std::optional<Window> WindowOf(std::string_view open_time) {
  const std::vector<std::string> times = Split(std::string(open_time), "-");
  if (times.size() != 2) return std::nullopt;
  const std::optional<int64_t> start = TimeOfDay(times[0]);
  const std::optional<int64_t> end = TimeOfDay(times[1]);
  // Both times belong to the same day, so "23:00-01:00", 82800 to 3600, gives no window.
  if (!start || !end || *end <= *start) return std::nullopt;
  return Window{*start, *end};
}

// 1 for Monday to 7 for Sunday.
int WeekdayOf(int64_t time) {
  const auto seconds = static_cast<std::time_t>(time);
  std::tm date{};
  localtime_r(&seconds, &date);
  return date.tm_wday == 0 ? 7 : date.tm_wday;
}

// A row may run at several times of day, "19:00-19:30|22:00-22:30", earliest first.
std::vector<Window> WindowsOf(const DailyActivityRow& row) {
  std::vector<Window> windows;
  for (const std::string& part : Split(row.open_time, "|")) {
    // A part that can't be read is dropped and the others still count.
    if (const std::optional<Window> window = WindowOf(part)) windows.push_back(*window);
  }
  // Planned takes the first window that has not ended, so the order decides which run is next.
  std::ranges::sort(windows, {}, &Window::start);
  return windows;
}

bool IsRoomActivity(int type) { return Contains(kRoomActivities, type); }

}  // namespace

Activities::Activities(Server& server) : Feature(server) {
  // The phases are written straight into the map, without a broadcast; players receive them in
  // OnEnter. A daily row without a readable window gets no phase here.
  for (const auto& [act_id, row] : Table<DailyActivityTable>().daily) {
    if (!WindowsOf(row).empty()) phases_[row.act_type] = Planned(row.act_type);
  }
  for (const EventDatesRow& row : Table<EventCalendarTable>().events) {
    phases_[row.act_type] = Planned(row.act_type);
  }
  // A day moved by hand moves the calendar's stretches with it.
  scope_ += Use<Calendar>().day_passed.Connect([this] { FollowCalendar(); });
  On<CSActivityRoomStatusReq>([this](Player& player, const CSActivityRoomStatusReq& req) {
    SendRooms(player, req.activity_type);
  });
  On(&Activities::Enter);
  OnGm("activitynextstate", [this](Player&, const GmArguments& words) { MoveOn(words.Int(0)); });
  // "activityopen:TYPE [MINUTES]" opens one now, "activityopen:halls [MINUTES]" all the halls;
  // "activityclose:TYPE" closes one until its next window.
  OnGm("activityopen", [this](Player& player, const GmArguments& words) {
    const int64_t seconds = words.Int64(1, kGmOpenMinutes) * 60;
    // ForceOpen takes zero or less as an order to close, so such a length is turned away before it
    // gets there.
    if (seconds <= 0) return player.Refuse("activityopen takes a type and a number of minutes.");
    if (words.Word(0) == "halls") {
      for (const int type : kHalls) ForceOpen(type, seconds);
      return;
    }
    const int type = words.Int(0);
    if (type <= 0) return player.Refuse("activityopen takes an activity type, or halls.");
    ForceOpen(type, seconds);
  });
  OnGm("activityclose", [this](Player& player, const GmArguments& words) {
    const int type = words.Int(0);
    if (type <= 0) return player.Refuse("activityclose takes an activity type.");
    ForceOpen(type, 0);
  });
  scope_ += entries.Register(MONSTER_INVADE, [this](Player& player, int) {
    Use<World>().Teleport(player, kInvadedScene);
  });
}

void Activities::OnEnter(Player& player) {
  // Closed phases are sent too, since they carry the times of the next planned run.
  for (const auto& [type, phase] : phases_) player.Send(StatusOf(type, phase));
  if (IsOpen(MONSTER_INVADE)) SendInvasion(&player);
}

void Activities::OnTick(double) {
  const auto now = static_cast<int64_t>(server_.Now());
  for (auto& [type, phase] : phases_) {
    // A phase with no next time stays as it is until something else replaces it.
    if (phase.next_time == 0 || now < phase.next_time) continue;
    // A standby set by hand must lead to an opening. Planning here instead could give closed, and
    // the run that MoveOn announced would not come.
    if (phase.is_forced && phase.status == ACTIVITY_STATUS::STANDY) {
      Switch(type, {.status = ACTIVITY_STATUS::OPEN,
                    .next_time = now + kForcedOpenSeconds,
                    .start_time = now,
                    .end_time = now + kForcedOpenSeconds,
                    .is_forced = true});
    } else {
      Switch(type, Planned(type));
    }
  }
  if (IsOpen(MONSTER_INVADE) && now >= next_invasion_) SendInvasion(nullptr);
}

ACTIVITY_STATUS Activities::Status(int type) const {
  const auto found = phases_.find(type);
  return found == phases_.end() ? ACTIVITY_STATUS::CLOSE : found->second.status;
}

bool Activities::IsOpen(int type) const {
  const auto found = phases_.find(type);
  return found != phases_.end() && found->second.status == ACTIVITY_STATUS::OPEN;
}

Activities::Phase Activities::Planned(int type) const {
  const auto now = static_cast<int64_t>(server_.Now());
  // A next time other than 0 is the sign that the calendar has a run for this type. Only without
  // one is the daily list read.
  if (const Phase dated = PlannedByCalendar(type); dated.next_time != 0) return dated;
  for (const auto& [act_id, row] : Table<DailyActivityTable>().daily) {
    if (row.act_type != type) continue;
    const std::vector<Window> windows = WindowsOf(row);
    const std::vector<int> days = SplitInts(row.open_day, ":");
    for (int ahead = 0; !windows.empty() && ahead < kDaysAhead; ++ahead) {
      const int64_t midnight = LocalMidnight(server_.Now(), ahead);
      if (!Contains(days, WeekdayOf(midnight))) continue;
      for (const Window& window : windows) {
        const int64_t end = midnight + window.end;
        // With windows 19:00-19:30 and 22:00-22:30, at 19:30 sharp the first is over and the
        // second is returned, closed until 21:55.
        if (now < end) return PhaseBetween(now, midnight + window.start, end);
      }
    }
  }
  return {};
}

Activities::Phase Activities::PhaseBetween(int64_t now, int64_t start, int64_t end) {
  if (now < start - kStandbySeconds) {
    // The closed phase already holds the coming run's times, and FollowCalendar compares them to
    // notice a run that has moved.
    return {ACTIVITY_STATUS::CLOSE, start - kStandbySeconds, start, end};
  }
  if (now < start) return {ACTIVITY_STATUS::STANDY, start, start, end};
  return {ACTIVITY_STATUS::OPEN, end, start, end};
}

Activities::Phase Activities::PlannedByCalendar(int type) const {
  const double now = server_.Now();
  const int today = Use<Calendar>().OpenDay();
  for (const EventDatesRow& row : Table<EventCalendarTable>().events) {
    const std::optional<Window> window =
        row.act_type == type ? WindowOf(row.open_time) : std::nullopt;
    if (!window) continue;
    const std::vector<int> weekdays = SplitInts(row.open_day, ":");
    // `ahead` may be negative: the walk back to the start of a stretch asks about days gone by.
    const auto runs_on = [&](int ahead) {
      const int day = today + ahead;
      return day >= row.begin_day && (row.end_day == 0 || day <= row.end_day) &&
             Contains(weekdays, WeekdayOf(LocalMidnight(now, ahead)));
    };
    // Only whole days join into one run, so that the activity doesn't close and open again at each
    // midnight. Shorter windows stay a run for each day.
    const bool whole_days = window->start == 0 && window->end == kDaySeconds;
    for (int ahead = 0; ahead < kStretchDays; ++ahead) {
      if (!runs_on(ahead)) continue;
      int64_t start = LocalMidnight(now, ahead) + window->start;
      int64_t end = LocalMidnight(now, ahead) + window->end;
      if (now >= static_cast<double>(end)) continue;
      // For days 3 to 7 on all weekdays, with today day 5, this walks back to the midnight that
      // begins day 3, and the next loop goes on to the midnight that ends day 7.
      for (int back = ahead - 1; whole_days && back > ahead - kStretchDays && runs_on(back);
           --back) {
        start = LocalMidnight(now, back);
      }
      // A row with no last day could go on without end; counted from today, the limit stops it at
      // the midnight 62 days ahead.
      for (int next = ahead + 1; whole_days && next < ahead + kStretchDays && runs_on(next);
           ++next) {
        end = LocalMidnight(now, next + 1);
      }
      return PhaseBetween(static_cast<int64_t>(now), start, end);
    }
  }
  return {};
}

// What was opened or closed by hand stays so until its time is up.
void Activities::FollowCalendar() {
  for (const EventDatesRow& row : Table<EventCalendarTable>().events) {
    Phase& current = phases_[row.act_type];
    if (current.is_forced) continue;
    const Phase planned = Planned(row.act_type);
    // Switch compares statuses only and would store new times without telling anyone, so a run
    // with the same status but other times is handled below.
    const bool retimed =
        current.status == planned.status &&
        (current.start_time != planned.start_time || current.end_time != planned.end_time);
    if (!retimed) {
      Switch(row.act_type, planned);
      continue;
    }
    // A client keeps the times of a status told again: new times follow a close.
    if (current.status == ACTIVITY_STATUS::OPEN) server_.Broadcast(StatusOf(row.act_type, {}));
    current = planned;
    server_.Broadcast(StatusOf(row.act_type, current));
  }
}

// Replaces the phase and broadcasts it only when the status differs. Callers whose new times must
// reach the clients under the same status broadcast for themselves.
void Activities::Switch(int type, Phase phase) {
  Phase& current = phases_[type];
  const bool changed = current.status != phase.status;
  current = phase;
  if (changed) server_.Broadcast(StatusOf(type, current));
  // The opening sets the first invasion time at once.
  if (changed && type == MONSTER_INVADE && phase.status == ACTIVITY_STATUS::OPEN) {
    SendInvasion(nullptr);
  }
}

void Activities::ForceOpen(int type, int64_t seconds) {
  const auto now = static_cast<int64_t>(server_.Now());
  if (seconds <= 0) {
    const Phase planned = Planned(type);
    // Within a planned run or its standby, a plain return to the plan would undo the close. For a
    // run of 19:00-19:30 closed at 19:10, the forced phase lasts until 19:30, and then the tick
    // plans the next window.
    return Switch(type, planned.status == ACTIVITY_STATUS::CLOSE
                            ? planned
                            : Phase{.next_time = planned.end_time, .is_forced = true});
  }
  Switch(type, {.status = ACTIVITY_STATUS::OPEN,
                .next_time = now + seconds,
                .start_time = now,
                .end_time = now + seconds,
                .is_forced = true});
}

void Activities::OpenBetween(int type, int64_t start, int64_t end) {
  const auto now = static_cast<int64_t>(server_.Now());
  if (end <= now) return ForceOpen(type, 0);
  Phase& phase = phases_[type];
  // A client keeps the times of a status told again: new times follow a close.
  if (phase.status == ACTIVITY_STATUS::OPEN &&
      (phase.start_time != start || phase.end_time != end)) {
    server_.Broadcast(StatusOf(type, Phase{}));
  }
  // Written without Switch, because the times must go out even if the status was open before.
  // Being forced, the phase is left alone by FollowCalendar.
  phase = {.status = ACTIVITY_STATUS::OPEN,
           .next_time = end,
           .start_time = start,
           .end_time = end,
           .is_forced = true};
  server_.Broadcast(StatusOf(type, phase));
}

// Closed to standby, standby to open, open to closed.
void Activities::MoveOn(int type) {
  const auto now = static_cast<int64_t>(server_.Now());
  // A copy, and a type with no phase counts as closed, so the command can start an activity that
  // no table lists.
  const Phase current = phases_.contains(type) ? phases_[type] : Phase{};
  switch (current.status) {
    case ACTIVITY_STATUS::CLOSE:
      // Moved on at second 1000, it is due to open at 1060 and to end at 2860.
      return Switch(type, {.status = ACTIVITY_STATUS::STANDY,
                           .next_time = now + kForcedStandbySeconds,
                           .start_time = now + kForcedStandbySeconds,
                           .end_time = now + kForcedStandbySeconds + kForcedOpenSeconds,
                           .is_forced = true});
    case ACTIVITY_STATUS::STANDY:
      return Switch(type, {.status = ACTIVITY_STATUS::OPEN,
                           .next_time = now + kForcedOpenSeconds,
                           .start_time = now,
                           .end_time = now + kForcedOpenSeconds,
                           .is_forced = true});
    case ACTIVITY_STATUS::OPEN: {
      Phase closed = Planned(type);
      // The schedule may still be within today's window: keep it closed until the next one.
      if (closed.status != ACTIVITY_STATUS::CLOSE) closed = {.next_time = closed.end_time};
      return Switch(type, closed);
    }
  }
}

SCActivityStatus Activities::StatusOf(int type, const Phase& phase) const {
  return {.activity_type = type,
          .status = static_cast<int>(phase.status),
          .next_status_switch_time = phase.next_time,
          .param_1 = phase.start_time,
          .param_2 = phase.end_time};
}

void Activities::SendRooms(Player& player, int type) {
  if (!IsRoomActivity(type)) return;
  SCActivityRoomStatusAck ack{.activity_type = type, .room_user_max = kRoomUserMax};
  int index = 0;
  for (const int crowd : kRoomCrowds) {
    // Rooms are numbered from 1: room 1 shows 18 roles, room 2 shows 7 and room 3 shows 12, and
    // they are open or closed together.
    ack.room_status_list.push_back({.index = ++index,
                                    .is_open = IsOpen(type) ? ACTIVITY_ROOM_STATUS_OPEN : 0,
                                    .role_num = crowd});
  }
  player.Send(ack);
}

void Activities::Enter(Player& player, const CSActivityEnterReq& request) {
  // Tested before the lookup, so a handler in `entries` runs only while its activity is open.
  if (!IsOpen(request.activity_type)) return player.Refuse("That activity is not open now.");
  if (const auto* enter = entries.Find(request.activity_type)) {
    (*enter)(player, request.room_index);
  } else {
    player.Notify("You have joined the activity.");
  }
}

void Activities::SendInvasion(Player* only) {
  const auto now = static_cast<int64_t>(server_.Now());
  // The next multiple strictly after now: 1000 gives 1080, and 1080 gives 1200. Were 1080 to give
  // itself, the tick would send the notice again on each pass within that second.
  next_invasion_ = (now / kInvasionInterval + 1) * kInvasionInterval;
  const SCMonsterInvadeTimeNotice notice{.next_monster_invade_time = next_invasion_};
  // A null `only` means everyone.
  if (only) return only->Send(notice);
  server_.Broadcast(notice);
}

REGISTER_FEATURE(Activities);

}  // namespace corvanth::practice
