#pragma once

#include <memory>

#include "features/events/activity/daily_activity_protocols.h"
#include "framework/base_controller.h"
#include "player/activity/activity_data.h"

namespace corvanth {

class DayActivityWindows;
struct DailyActShowRow;

// Turns the server's activity messages into the registry's records and into what the player
// notices: a rolling notice, a system chat line, an entry card when an activity opens, and the
// return home when the cross-server activity that the player is in ends.
class ActivityCtrl : public BaseController, public Singleton<ActivityCtrl> {
 public:
  // Status messages that arrive this soon after the return from a cross server pop nothing up.
  static constexpr double kBackFromCrossQuietSeconds = 2;
  // The open world's scene in which monsters invade.
  static constexpr int kMonsterInvadeSceneId = 103;

  ActivityCtrl();
  ~ActivityCtrl() override;

  ActivityData& Data() { return data_; }
  // The messages of the daily activities.
  DailyActivityProtocols& Daily() { return daily_; }
  // The daily activity window and the ring bonus roll.
  DayActivityWindows& Windows() { return *windows_; }

  // The description of the beast plaza or the tower of demons, with this row.
  void OpenActDescView(const DailyActShowRow& row);

  // In the registry's room, whatever room is asked for.
  static void SendActivityEnterReq(int activity_type, int room_index = 0);
  static void SendActivityRoomStatusReq(int activity_type);

  // The activity's entry point: the hall's card (`is_pop`) or the hall itself, its own window, or
  // the router string of its row.
  void OpenPopView(int activity_type, bool is_pop = false);

  // Whether the open-server event runs, as the server last said; the registry may hold it open.
  bool IsOpenServerOpen() const { return is_open_server_open_; }

  // The count-down to the next monster invasion, in its scene.
  void UpdataMonsterInvadeCountDown();
  void CloseMonsterInvadeCountDown();

 private:
  void OnActivityStatus(const SCActivityStatus& message);
  void OnActivityRoomStatusAck(const SCActivityRoomStatusAck& message);
  void OnCrossRandActivityStatus(const SCCrossRandActivityStatus& message);
  void OnMonsterInvadeTimeNotice(const SCMonsterInvadeTimeNotice& message);
  void Update(double now);
  void AddRoutes();

  void HearStatus(int type, ACTIVITY_STATUS status, const SCActivityStatus& message);
  void ReturnFromCrossActivity(int type) const;
  void Announce(int type, ACTIVITY_STATUS status);
  bool IsPopForbidden() const;

  ActivityData data_;
  DailyActivityProtocols daily_;
  std::unique_ptr<DayActivityWindows> windows_;
  bool is_open_server_open_ = false;
  // Frame time at which the ban on pop-ups after a return from a cross server lifts; 0 for none.
  double cross_server_flag_invalid_time_ = 0;
  Token monster_invade_delay_;
};

}  // namespace corvanth
