#pragma once

#include <map>

#include "framework/base_controller.h"
#include "player/day_counter/day_counter_data.h"

namespace corvanth {

// Keeps the day counters up to date and tells the features that own them.
class DayCounterCtrl : public BaseController, public Singleton<DayCounterCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[DayCounterCtrl] attempt to create singleton twice!";

  DayCounterCtrl();

  // `on_value` gets the counter's value whenever a message carries it. It goes over the event bus,
  // so a controller that is made before this one may call it too.
  static Token WatchCounter(DAY_COUNT counter_id, Listener<int> on_value,
                            Origin origin = Origin::current());

 private:
  void OnDayCounterInfo(const SCDayCounterInfo& info);
  void OnDayCounterItemInfo(const SCDayCounterItemInfo& info);
  void Store(int counter_id, int value);

  DayCounterData data_;
};

}  // namespace corvanth
