/*
 * Passes other features' calls on to the activity controller, so that they need not include it.
 * The requests go through its static methods; the rest look for the running controller on each
 * call and do nothing, or answer false or null, without one.
 */
#include "features/events/activity/activity_api.h"

#include "features/events/activity/activity_ctrl.h"

namespace corvanth::activities {

void SendActivityEnterReq(int activity_type, int room_index) {
  ActivityCtrl::SendActivityEnterReq(activity_type, room_index);
}

void SendActivityRoomStatusReq(int activity_type) {
  ActivityCtrl::SendActivityRoomStatusReq(activity_type);
}

void OpenPopView(int activity_type, bool is_pop) {
  if (ActivityCtrl* ctrl = ActivityCtrl::TryInstance()) ctrl->OpenPopView(activity_type, is_pop);
}

void OpenActDescView(const DailyActShowRow& row) {
  if (ActivityCtrl* ctrl = ActivityCtrl::TryInstance()) ctrl->OpenActDescView(row);
}

bool IsOpenServerOpen() {
  const ActivityCtrl* ctrl = ActivityCtrl::TryInstance();
  return ctrl != nullptr && ctrl->IsOpenServerOpen();
}

// The records live inside the controller, so the pointer must not be kept beyond it.
DailyActivityProtocols* Daily() {
  ActivityCtrl* ctrl = ActivityCtrl::TryInstance();
  return ctrl != nullptr ? &ctrl->Daily() : nullptr;
}

}  // namespace corvanth::activities
