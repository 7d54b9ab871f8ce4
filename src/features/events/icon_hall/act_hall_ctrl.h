#pragma once

#include "features/events/icon_hall/act_hall_data.h"
#include "features/events/icon_hall/act_hall_view.h"
#include "framework/base_controller.h"

namespace corvanth {

// The pop-up of the HUD's group buttons: the activities' icons, and the society's windows.
class ActHallCtrl : public BaseController, public Singleton<ActHallCtrl> {
 public:
  ActHallCtrl();

  // With `folds_activities`, closing it folds or unfolds the HUD's row of activities.
  void Open(bool folds_activities = false);
  void Close() { view_.Close(); }

 private:
  ActHallData data_;
  ActHallView view_;
};

}  // namespace corvanth
