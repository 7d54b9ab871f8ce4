#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "base/singleton.h"
#include "player/activity/activity_seams.h"
#include "player/activity/daily_activity_config.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"

namespace corvanth {

// The status of a member of ACTIVITY_STATUS on the wire, if it is one.
std::optional<ACTIVITY_STATUS> ToActivityStatus(int wire_status);

// What is known of an activity's status. Times are server seconds; those not given are absent.
struct ActivityStatus {
  int type = 0;
  ACTIVITY_STATUS status = ACTIVITY_STATUS::CLOSE;
  std::optional<int64_t> next_time;  // The next switch of status.
  std::optional<int64_t> start_time;
  std::optional<int64_t> end_time;
  // As the server sent it; the registry does not read it.
  std::optional<int> open_type;
};

// A cross-server random activity.
struct CrossRandActivityStatus {
  int type = 0;
  ACTIVITY_STATUS status = ACTIVITY_STATUS::CLOSE;
  int64_t start_time = 0;
  int64_t end_time = 0;
};

struct ActivityRooms {
  int activity_type = 0;
  // The most roles that a room takes.
  int room_user_max = 0;
  std::vector<ActivityRoomEntry> room_status_list;  // In the server's order.
};

// What the change listeners hear. The record is stored before they run.
struct ActivityChange {
  int activity_type = 0;
  ACTIVITY_STATUS status = ACTIVITY_STATUS::CLOSE;
  // The next switch for a status; the end for a cross-server random activity.
  std::optional<int64_t> time;
  // Absent for a cross-server random activity.
  std::optional<int> open_type;
  bool is_cross_rand = false;
};

struct ActivityResidueTime {
  int64_t seconds_left = 0;  // Negative once the switch has passed.
  int64_t next_time = 0;
};

// The activity status registry: the one store of every activity's status, which most features
// read and some write. No status means not open. It also answers questions of the daily activity
// list: names, days and rows.
class ActivityData : public Singleton<ActivityData> {
 public:
  static constexpr const char* kSecondCopyLog = "[ActivityData] attempt to create singleton twice!";

  // ---- Statuses ----

  // Stores a new record and tells the listeners, in the order they connected. Announces nothing
  // to the player: that is for the server's messages.
  void SetActivityStatus(ActivityStatus record);
  void SetActivityStatus(int type, ACTIVITY_STATUS status,
                         std::optional<int64_t> next_time = std::nullopt);
  const std::map<int, ActivityStatus>& GetActivityStatus() const { return status_list_; }
  // A copy: a later status replaces the record.
  std::optional<ActivityStatus> GetActivityStatuByType(int type) const;
  bool GetActivityIsOpen(int type) const;
  // (0, 0) without a record or its next switch.
  ActivityResidueTime GetActivityResidueTime(int type) const;

  // A listener may end its own or another's token, or connect others, while it runs; one that
  // connects during a change first hears the next.
  [[nodiscard]] Token NotifyActChangeCallback(Listener<ActivityChange> listener,
                                              Origin origin = Origin::current());

  // ---- The daily activity list ----

  // The row of the activity type, whichever version of the list it belongs to.
  const DailyActivityRow* GetActivityCfgByType(int type) const;
  const DailyActivityConfig& Config() const { return config_; }
  // The row's name, or the type's digits.
  static std::string GetActivityName(int type);
  // "<name> has ended.": the closed text ends a sentence whose subject is the activity, so a
  // notice of it names the activity first.
  static std::string ClosedNotice(int type);
  static std::string GetActivityStatusName(ACTIVITY_STATUS status);
  // Whether today, a day that starts at 06:00, is one of the row's days.
  bool GetActivityIsInToday(int type) const;

  // ---- Cross-server random activities ----

  void SetCrossRandActivityStatus(int type, ACTIVITY_STATUS status, int64_t start_time,
                                  int64_t end_time);
  const std::map<int, CrossRandActivityStatus>& GetCrossRandActivityStatus() const {
    return cross_rand_list_;
  }
  std::optional<CrossRandActivityStatus> GetCrossRandActivityStatusByType(int type) const;
  bool GetCrossRandActivityIsOpen(int type) const;

  // ---- Rooms ----

  void SetRoomStatusList(int type, int room_user_max, std::vector<ActivityRoomEntry> rooms);
  const std::map<int, ActivityRooms>& GetRoomStatuList() const { return room_list_; }
  const ActivityRooms* GetRoomStatuesByActivityType(int type) const;
  // The open room with the fewest roles below the maximum, the first of equals; 0 for none.
  int GetRoomIndex(int type) const;
  // Enters a room activity, or asks for the room lists when it has none.
  void OnEnterRoom(int type) const;

  // Enters the activity, in the room of GetRoomIndex.
  static void SendActivityEnterReq(int type);
  static void SendActivityRoomStatusReq(int type);

  // ---- Monster invasion ----

  void SetNextMonsterInvadeTime(int64_t time) { next_monster_invade_time_ = time; }
  // 0 before the first notice.
  int64_t GetNextMonsterInvadeTime() const { return next_monster_invade_time_; }

 private:
  ActivitySeams seams_;
  DailyActivityConfig config_;
  std::map<int, ActivityStatus> status_list_;
  std::map<int, CrossRandActivityStatus> cross_rand_list_;
  std::map<int, ActivityRooms> room_list_;
  int64_t next_monster_invade_time_ = 0;
  Signal<ActivityChange> changed_;
};

// The weekday of an activity day, 1 for Monday to 7 for Sunday: days turn at 06:00 local time.
int ActivityWeekday(double server_time);
// Whether an activity with these weekdays runs on the day of `server_time`, the guild war's
// opening days included.
bool RunsOnActivityDay(const DailyActivityRow& row, double server_time, int open_server_day);

}  // namespace corvanth
