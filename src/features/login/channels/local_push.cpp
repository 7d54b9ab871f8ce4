/*
 * Works out a week of reminders from the current weekday and second of the day. Each day ahead is
 * matched against the reminder table, and one absence reminder is added two days from now.
 */
#include "features/login/channels/local_push.h"

#include "base/maths.h"
#include "framework/language.h"

namespace corvanth {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr int kDaysPerWeek = 7;
constexpr int kFirstId = 586000;
constexpr int kIdsPerDay = 100;

struct DailyReminder {
  int kind = 0;
  int time_of_day = 0;
  unsigned weekdays = 0;  // Bit 0 is Sunday.
};

// The third mask sets bits 2, 4 and 6: Tuesday, Thursday and Saturday.
constexpr DailyReminder kDailyReminders[] = {
    {1, 12 * kHour, 0b1111111},
    {2, 19 * kHour, 0b1111111},
    {3, 19 * kHour + kHour / 2, 0b1010100},
};
constexpr int kAbsenceKind = 4;
// Weekdays use slots 0 to 6, so the absence id, 586804, cannot collide.
constexpr int kAbsenceDaySlot = 8;

// A time already reached today moves a week on: at 13:00 the noon reminder's -3600 becomes 601200.
// Monday's noon id is 586101.
LocalNotification Reminder(int day, int kind, int delay) {
  return {.id = kFirstId + day * kIdsPerDay + kind,
          .content = Lang("Push", std::to_string(kind)),
          .delay = delay > 0 ? delay : delay + kDaysPerWeek * kDay};
}

}  // namespace

std::vector<LocalNotification> WeeklyNotifications(int weekday, int seconds_since_midnight) {
  std::vector<LocalNotification> notifications;
  for (int days_ahead = 0; days_ahead < kDaysPerWeek; ++days_ahead) {
    const int day = (weekday + days_ahead) % kDaysPerWeek;
    for (const DailyReminder& daily : kDailyReminders) {
      if (!HasBit(daily.weekdays, day)) continue;
      const int delay = daily.time_of_day - seconds_since_midnight + days_ahead * kDay;
      notifications.push_back(Reminder(day, daily.kind, delay));
    }
  }
  notifications.push_back(Reminder(kAbsenceDaySlot, kAbsenceKind, 2 * kDay));
  return notifications;
}

}  // namespace corvanth
