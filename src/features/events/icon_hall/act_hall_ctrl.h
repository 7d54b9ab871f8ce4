#pragma once

#include "features/events/icon_hall/act_hall_data.h"
#include "features/events/icon_hall/act_hall_view.h"
#include "framework/base_controller.h"
#include "player/activity/activity_data.h"

namespace corvanth {

// The pop-up of the HUD's group buttons: the activities' icons, and the society's windows.
class ActHallCtrl : public BaseController, public Singleton<ActHallCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[ActHallCtrl] attempt to create singleton twice!";

  ActHallCtrl();

  // With `folds_activities`, closing it folds or unfolds the HUD's row of activities.
  void Open(bool folds_activities = false);
  void Close() { view_.Close(); }

 private:
  // The HUD carries an icon for each activity of the daily list while it is open.
  void OnActivityChange(const ActivityChange& change);
  void ShowActivityIcon(int activity_type);

  ActHallData data_;
  ActHallView view_;
  std::map<int, Token> activity_icons_;  // By activity type.
  std::vector<bool> btn_states_;         // Handed to the view at each opening; none are kept yet.
};

}  // namespace corvanth
