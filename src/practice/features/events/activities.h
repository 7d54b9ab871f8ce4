#pragma once

#include <functional>
#include <map>

#include "base/seam.h"
#include "practice/feature.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"

namespace corvanth::practice {

// The timed activities: each goes from closed to standby, open and closed again by the times of
// its row in the daily list, on its weekdays, or of its row in the operator's calendar of events,
// on its open days and weekdays. A GM command moves any of them on at once.
class Activities : public Feature {
 public:
  explicit Activities(Server& server);

  void OnEnter(Player& player) override;
  void OnTick(double elapsed) override;

  bool IsOpen(int type) const;
  // Closed for an activity that has no phase.
  ACTIVITY_STATUS Status(int type) const;
  // Opens the activity now for that long, whatever its schedule; 0 closes it.
  void ForceOpen(int type, int64_t seconds);
  // Opens the activity from `start`, which may have passed, until `end`, whatever its schedule,
  // and tells everyone its times, even when it was open already (with other times, after a close).
  // An end that has passed closes it.
  void OpenBetween(int type, int64_t start, int64_t end);

  // What entering an activity does, by type; the room is the one the client chose.
  Registry<int, std::function<void(Player&, int room_index)>> entries{"entries"};
  // What a random activity with a feature of its own does with an operation, by its type: the
  // operation and its parameter, as the client sent them.
  Registry<int, std::function<void(Player&, int opera_type, int param_1)>> rand_operations{
      "rand_operations"};

 private:
  struct Phase {
    ACTIVITY_STATUS status = ACTIVITY_STATUS::CLOSE;
    int64_t next_time = 0;  // 0: nothing is planned.
    int64_t start_time = 0;
    int64_t end_time = 0;
    bool is_forced = false;  // Set by hand; the schedule takes over when it ends.
  };

  Phase Planned(int type) const;
  // The phase of a run from `start` to `end` at `now`, which is before the end.
  static Phase PhaseBetween(int64_t now, int64_t start, int64_t end);
  // By the operator's calendar of events: closed with nothing planned for a type it lacks.
  Phase PlannedByCalendar(int type) const;
  void FollowCalendar();
  void Switch(int type, Phase phase);
  void MoveOn(int type);
  SCActivityStatus StatusOf(int type, const Phase& phase) const;
  void SendRooms(Player& player, int type);
  void Enter(Player& player, const CSActivityEnterReq& request);
  void SendInvasion(Player* only);

  std::map<int, Phase> phases_;
  int64_t next_invasion_ = 0;
};

}  // namespace corvanth::practice
