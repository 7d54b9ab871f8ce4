#pragma once

#include "base/singleton.h"
#include "features/events/activity_hall/activity_hall_data.h"
#include "features/events/activity_hall/activity_hall_min_panel.h"
#include "features/events/activity_hall/activity_hall_view.h"
#include "framework/base_controller.h"

namespace corvanth {

// The activity hall: today's timed activities, the card that pops up when one opens, and the one
// way into an activity by its open type.
class ActIvityHallCtrl : public BaseController, public Singleton<ActIvityHallCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ActIvityHallCtrl] attempt to create singleton twice!";

  ActIvityHallCtrl();

  void Open() { view_.Open(); }
  void Close() { view_.Close(); }
  void OpenMinPanel(int activity_type);
  void CloseMinPanel() { min_panel_.Close(); }
  const ActIvityHallData& Data() const { return data_; }
  ActIvityHallMinPanel& MinPanel() { return min_panel_; }

  // The hall's row of the activity, or a refusal when it has none.
  void OpenActivity(int activity_type);
  // Checks the level and whether the activity is open, then enters by the row's open type.
  void EnterActivity(const ActivityHallRow& row);
  // A room activity, a hop to a cross server, or a plain entry request.
  void JoinFuBenHandler(const ActivityHallRow& row);
  // The hall window's join button: only room activities ask the registry, a place is flown to as
  // it is written, and each way in closes the icon hall and the hall behind it.
  void JoinFromHall(const ActivityHallRow& row);

 private:
  // False, after the notice, when the role is below the level of the activity's first row.
  bool PassesLevelGate(int activity_type) const;
  void FlyToCaiShen(const HallPlace& place) const;
  static void FlyToHangUp();
  void CloseHalls();

  ActIvityHallView view_;
  ActIvityHallData data_;
  ActIvityHallMinPanel min_panel_;
};

}  // namespace corvanth
