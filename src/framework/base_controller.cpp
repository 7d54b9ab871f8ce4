/*
 * Ends a controller's registrations and limits how often a throttled event gets through.
 */
#include "framework/base_controller.h"

#include "base/status.h"
#include "framework/err_num_callbacks.h"

namespace corvanth {

void BaseController::EndRegistrations() {
  event_map_.clear();
  scope_.Clear();
}

bool BaseController::Throttle::Pass() {
  const double now = Status::NowTime();
  // A dropped call leaves last_time alone: with an interval of 2, calls at 0, 1 and 2.5 pass at 0
  // and 2.5.
  if (last_time && now - *last_time <= interval) return false;
  last_time = now;
  return true;
}

void BaseController::AddErrNumCallback(int err_num, std::function<void()> callback, Origin origin) {
  scope_ += ErrNumCallbacks::Instance().Register(err_num, std::move(callback), origin);
}

}  // namespace corvanth
