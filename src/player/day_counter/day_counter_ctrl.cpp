/*
 * Writes the server's counters into `data_` through Store, which announces each one on a private
 * event that WatchCounter filters by id, before the public DAY_COUNT_CHANGE goes out once per
 * message.
 */
#include "player/day_counter/day_counter_ctrl.h"

namespace corvanth {
namespace {

constexpr Event<int, int> kCounterStored{"kCounterStored"};

}  // namespace

DayCounterCtrl::DayCounterCtrl() {
  RegisterProtocol(&DayCounterCtrl::OnDayCounterInfo);
  RegisterProtocol(&DayCounterCtrl::OnDayCounterItemInfo);
}

Token DayCounterCtrl::WatchCounter(DAY_COUNT counter_id, Listener<int> on_value, Origin origin) {
  const auto filter = [counter_id, on_value](int stored_id, int value) {
    if (stored_id == counter_id) on_value(value);
  };
  return GlobalEventSystem::Bind(kCounterStored, filter, origin);
}

void DayCounterCtrl::OnDayCounterInfo(const SCDayCounterInfo& info) {
  int counter_id = 0;
  // The list carries no ids: a value's position is its counter id, so the third value goes to
  // counter 2.
  for (const int value : info.daycount_list) Store(counter_id++, value);
  Fire(OtherEventType::DAY_COUNT_CHANGE, kAnyDayCounter);
}

void DayCounterCtrl::OnDayCounterItemInfo(const SCDayCounterItemInfo& info) {
  Store(info.day_counter_id, info.day_counter_value);
  Fire(OtherEventType::DAY_COUNT_CHANGE, info.day_counter_id);
}

void DayCounterCtrl::Store(int counter_id, int value) {
  // Stored before the event goes out, so a listener that reads the data sees the new value.
  data_.SetDayCount(counter_id, value);
  Fire(kCounterStored, counter_id, value);
}

REGISTER_CONTROLLER(DayCounterCtrl);

}  // namespace corvanth
