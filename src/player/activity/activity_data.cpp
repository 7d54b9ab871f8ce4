/*
 * Keeps the latest activity records in three maps keyed by activity type: statuses, cross-server
 * random activities and room lists. Writes to the first two are stored and then emitted through
 * one signal, so a listener that reads back sees the new record; room lists are stored silently.
 * Lookups for a type without a record answer with null, false, zero or an empty optional. Names
 * and weekdays come from the config rows, and entering an activity draws on the room lists to fill
 * the request.
 */
#include "player/activity/activity_data.h"

#include <algorithm>

#include "base/log.h"
#include "base/maths.h"
#include "framework/game_net.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"

namespace corvanth {
namespace {

// An activity day begins at 06:00.
constexpr int64_t kActivityDayShift = 6 * TimeUtil::kSecondsPerHour;
// During the first open-server days the guild war is fought on the second only.
constexpr int kGuildWarOpeningDays = 3;
constexpr int kGuildWarOpeningDay = 2;
// Counts for the fullest room, when choosing one to name in the log.
constexpr int kNoRoleCount = 9999;

}  // namespace

// The wire number is matched against the known values instead of being cast, so an unknown one
// gives nullopt and not an enum value that no switch covers.
std::optional<ACTIVITY_STATUS> ToActivityStatus(int wire_status) {
  switch (wire_status) {
    case static_cast<int>(ACTIVITY_STATUS::CLOSE):
      return ACTIVITY_STATUS::CLOSE;
    case static_cast<int>(ACTIVITY_STATUS::STANDY):
      return ACTIVITY_STATUS::STANDY;
    case static_cast<int>(ACTIVITY_STATUS::OPEN):
      return ACTIVITY_STATUS::OPEN;
    default:
      return std::nullopt;
  }
}

int ActivityWeekday(double server_time) {
  // Six hours are taken off so that the calendar turns at 06:00: Monday 05:59 gives 7, Sunday, and
  // Monday 06:00 gives 1. The clamp keeps a time under six hours from going negative.
  const double shifted = std::max(0.0, server_time - static_cast<double>(kActivityDayShift));
  return TimeUtil::ToCalendar(shifted).weekday;
}

bool RunsOnActivityDay(const DailyActivityRow& row, double server_time, int open_server_day) {
  // On days 1 to 3 the guild war ignores its weekdays: false, true, false. From day 4, and for a
  // day number below 1, the row decides.
  const bool opening_days = open_server_day >= 1 && open_server_day <= kGuildWarOpeningDays;
  if (opening_days && row.act_type == ACTIVITY_TYPE::XIANMENGZHAN) {
    return open_server_day == kGuildWarOpeningDay;
  }
  return Contains(row.OpenDays(), ActivityWeekday(server_time));
}

// ---- Statuses ----

void ActivityData::SetActivityStatus(ActivityStatus record) {
  const ActivityChange change{.activity_type = record.type,
                              .status = record.status,
                              .time = record.next_time,
                              .open_type = record.open_type};
  status_list_[record.type] = std::move(record);
  changed_.Emit(change);
}

void ActivityData::SetActivityStatus(int type, ACTIVITY_STATUS status,
                                     std::optional<int64_t> next_time) {
  // The record is replaced whole, so start_time, end_time and open_type from an earlier one are
  // cleared by this call.
  SetActivityStatus({.type = type, .status = status, .next_time = next_time});
}

std::optional<ActivityStatus> ActivityData::GetActivityStatuByType(int type) const {
  const ActivityStatus* record = Find(status_list_, type);
  return record ? std::optional(*record) : std::nullopt;
}

bool ActivityData::GetActivityIsOpen(int type) const {
  const ActivityStatus* record = Find(status_list_, type);
  return record && record->status == ACTIVITY_STATUS::OPEN;
}

ActivityResidueTime ActivityData::GetActivityResidueTime(int type) const {
  const ActivityStatus* record = Find(status_list_, type);
  if (!record || !record->next_time) return {};
  const int64_t now = FloorToInt64(TimeCtrl::GetServerTime());
  // With next_time 1000 and a clock at 1010.7, the clock is floored to 1010 and seconds_left is
  // -10; it is not clamped to 0.
  return {.seconds_left = *record->next_time - now, .next_time = *record->next_time};
}

// Each connection is ended by its own token, where a list keyed by the function would drop every
// entry of that function at once: one owner's removal can then never silence another owner who
// connected the same function. A listener connected twice still hears each change twice.
Token ActivityData::NotifyActChangeCallback(Listener<ActivityChange> listener, Origin origin) {
  return changed_.Connect(std::move(listener), origin);
}

// ---- The daily activity list ----

const DailyActivityRow* ActivityData::GetActivityCfgByType(int type) const {
  return config_.GetActivityConfig(type);
}

std::string ActivityData::GetActivityName(int type) {
  if (const ActivityData* registry = TryInstance()) {
    if (const DailyActivityRow* row = registry->GetActivityCfgByType(type)) return row->name;
  }
  return std::to_string(type);
}

std::string ActivityData::ClosedNotice(int type) {
  return GetActivityName(type) + Lang("Activity", "HuoDongYiGuanBi");
}

std::string ActivityData::GetActivityStatusName(ACTIVITY_STATUS status) {
  switch (status) {
    case ACTIVITY_STATUS::CLOSE:
      return "Activity closed";
    case ACTIVITY_STATUS::STANDY:
      return "Activity preparing";
    case ACTIVITY_STATUS::OPEN:
      return "Activity in progress";
  }
  return std::to_string(static_cast<int>(status));
}

bool ActivityData::GetActivityIsInToday(int type) const {
  const DailyActivityRow* row = GetActivityCfgByType(type);
  return row && RunsOnActivityDay(*row, TimeCtrl::GetServerTime(), TimeCtrl::GetCurOpenServerDay());
}

// ---- Cross-server random activities ----

void ActivityData::SetCrossRandActivityStatus(int type, ACTIVITY_STATUS status, int64_t start_time,
                                              int64_t end_time) {
  // Kept apart from status_list_, so GetActivityIsOpen does not see these records;
  // GetCrossRandActivityIsOpen does.
  cross_rand_list_[type] = {
      .type = type, .status = status, .start_time = start_time, .end_time = end_time};
  changed_.Emit({.activity_type = type, .status = status, .time = end_time, .is_cross_rand = true});
}

std::optional<CrossRandActivityStatus> ActivityData::GetCrossRandActivityStatusByType(
    int type) const {
  const CrossRandActivityStatus* record = Find(cross_rand_list_, type);
  return record ? std::optional(*record) : std::nullopt;
}

bool ActivityData::GetCrossRandActivityIsOpen(int type) const {
  const CrossRandActivityStatus* record = Find(cross_rand_list_, type);
  return record && record->status == ACTIVITY_STATUS::OPEN;
}

// ---- Rooms ----

void ActivityData::SetRoomStatusList(int type, int room_user_max,
                                     std::vector<ActivityRoomEntry> rooms) {
  room_list_[type] = {
      .activity_type = type, .room_user_max = room_user_max, .room_status_list = std::move(rooms)};
}

const ActivityRooms* ActivityData::GetRoomStatuesByActivityType(int type) const {
  return Find(room_list_, type);
}

int ActivityData::GetRoomIndex(int type) const {
  const ActivityRooms* rooms = Find(room_list_, type);
  if (!rooms) return 0;
  // Starting from the maximum leaves out full rooms, and the strict comparison keeps the first of
  // equals: with a maximum of 50 and open rooms 1, 2 and 3 holding 50, 30 and 30, the answer is 2.
  int best_count = rooms->room_user_max;
  int best_index = 0;
  for (const ActivityRoomEntry& room : rooms->room_status_list) {
    if (room.is_open == ACTIVITY_ROOM_STATUS_OPEN && room.role_num < best_count) {
      best_count = room.role_num;
      best_index = room.index;
    }
  }
  return best_index;
}

void ActivityData::OnEnterRoom(int type) const {
  const ActivityRooms* rooms = Find(room_list_, type);
  if (rooms && !rooms->room_status_list.empty()) {
    const ActivityRoomEntry* emptiest = nullptr;
    for (const ActivityRoomEntry& room : rooms->room_status_list) {
      // This choice is for the log and ignores room_user_max, while the request takes its room
      // from GetRoomIndex. With a maximum of 50 and one open room holding 50, the log names that
      // room here and the request carries 0.
      const int fewest = emptiest ? emptiest->role_num : kNoRoleCount;
      if (room.is_open == ACTIVITY_ROOM_STATUS_OPEN && room.role_num < fewest) emptiest = &room;
    }
    if (emptiest) {
      Log("Entering %s, room %d, %d inside now", GetActivityName(type), emptiest->index,
          emptiest->role_num);
    }
    if (GetActivityCfgByType(type)) SendActivityEnterReq(type);
    return;
  }
  if (type == ACTIVITY_TYPE::GONGCHENGZHAN) {
    SendActivityEnterReq(type);
    return;
  }
  // Reached when the type has no rooms stored. Both requests go out whatever the type, and nothing
  // is entered: a later call can enter once a list has been stored.
  SendActivityRoomStatusReq(ACTIVITY_TYPE::ZHUXIE);
  SendActivityRoomStatusReq(ACTIVITY_TYPE::CHAOSWAR);
}

void ActivityData::SendActivityEnterReq(int type) {
  // Static, so it works without the registry too and then sends room 0, the same number as when no
  // open room has space.
  const ActivityData* registry = TryInstance();
  const int room_index = registry ? registry->GetRoomIndex(type) : 0;
  Log("ActivityCtrl:SendActivityEnterReq-->>entering %s, room %d", GetActivityName(type),
      room_index);
  GameNet::Send(CSActivityEnterReq{.activity_type = type, .room_index = room_index});
}

void ActivityData::SendActivityRoomStatusReq(int type) {
  GameNet::Send(CSActivityRoomStatusReq{.activity_type = type});
}

}  // namespace corvanth
