#pragma once

#include <map>

#include "base/event_bus.h"
#include "base/maths.h"
#include "base/singleton.h"
#include "protocol/day_counter.h"

namespace corvanth {

inline constexpr int kAnyDayCounter = -1;

namespace OtherEventType {
// The counter's id, or kAnyDayCounter after a full list.
inline constexpr Event<int> DAY_COUNT_CHANGE{"DAY_COUNT_CHANGE"};
}  // namespace OtherEventType

// Today's counters, as the server last told them.
class DayCounterData : public Singleton<DayCounterData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[DayCounterData] attempt to create singleton twice!";

  // 0 for a counter that the server has not sent.
  int GetDayCount(int counter_id) const {
    const int* value = Find(day_count_list_, counter_id);
    return value ? *value : 0;
  }
  void SetDayCount(int counter_id, int value) { day_count_list_[counter_id] = value; }

 private:
  std::map<int, int> day_count_list_;
};

}  // namespace corvanth
