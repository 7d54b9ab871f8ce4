#pragma once

#include <string>
#include <vector>

#include "base/fields.h"

namespace corvanth {

// A notification for the device to show later. One with the same id replaces it.
struct LocalNotification {
  std::string type = "week";
  int id = 0;
  std::string title;
  std::string content;
  int64_t delay = 0;  // Seconds from now.
  FIELDS(type, id, title, content, delay)
};

// The reminders of the next seven days and the one for an absent player, without their titles.
// `weekday` is 0 on Sunday.
std::vector<LocalNotification> WeeklyNotifications(int weekday, int seconds_since_midnight);

}  // namespace corvanth
