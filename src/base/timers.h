#pragma once

#include <functional>

#include "base/registration_list.h"
#include "base/singleton.h"

namespace corvanth {

// Timers on the frame clock. Keep the token: ending it cancels the timer. No timer runs in the
// frame that added it, and none runs more than once a frame.
class GlobalTimerQuest : public Singleton<GlobalTimerQuest> {
 public:
  using Callback = std::function<void()>;

  // Once, after `delay` seconds; 0 means the next frame. The token is inactive by then.
  static Token AddDelayTimer(Callback callback, double delay, Origin origin = Origin::current());
  // Every `interval` seconds; 0 means every frame.
  static Token AddRunQuest(Callback callback, double interval, Origin origin = Origin::current());
  static Token AddTimesTimer(Callback callback, double interval, int times,
                             Origin origin = Origin::current());
  static void CancelQuest(Token& timer) { timer.Reset(); }

  void Update();

 private:
  RegistrationList timers_;
};

}  // namespace corvanth
