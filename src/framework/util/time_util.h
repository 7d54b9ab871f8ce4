#pragma once

#include <cstdint>
#include <string>

namespace corvanth {

// A span of time in whole units.
struct TimeSpan {
  int64_t day = 0;
  int hour = 0;
  int min = 0;
  int s = 0;

  bool operator==(const TimeSpan&) const = default;
};

// A moment in the device's time zone.
struct CalendarTime {
  int year = 0;
  int month = 0;    // 1 to 12.
  int day = 0;      // 1 to 31.
  int weekday = 0;  // 1 for Monday to 7 for Sunday, as the tables count.
  int hour = 0;
  int min = 0;
  int sec = 0;
};

// Fractions of a second are dropped, and a negative span counts as none.
namespace TimeUtil {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

// ---- Spans ----

TimeSpan Format2TableDHMS(double seconds);
TimeSpan Format2TableDHM(double seconds);

// How a remaining time reads: the clock that grows an hour field when needed ("02:03",
// "01:02:03"), the dungeon panels' minutes and seconds ("62:03"), or the boss boards' full clock
// ("00:02:03").
enum class SecondStyle { kClock = 1, kMinutes = 2, kFullClock = 3 };

// "02:03", or "01:02:03" from an hour up.
std::string FormatSecond(double seconds);
std::string FormatSecond(double seconds, SecondStyle style);
// "00:02:03". The hours go on past 24.
std::string FormatSecond2HMS(double seconds);
// "62:03". The minutes go on past 60.
std::string FormatSecond2MS(double seconds);
// The two largest units: "3d 4h", "2m 3s", "3s".
std::string FormatSecond2Str(double seconds);

// ---- Moments, in seconds since 1970 ----

CalendarTime ToCalendar(double time);
// "2027-01-15"
std::string FormatSecond2MY(double time);
// "01/15 08:00"
std::string FormatSecond2MYHM(double time);
// "08:00:00"
std::string FormatTable2HMS(const CalendarTime& time);

}  // namespace TimeUtil
}  // namespace corvanth
