/*
 * Splits spans and moments into units and writes them as text. Both start from WholeSeconds; spans
 * are then divided arithmetically, while moments go through ToCalendar and so depend on the
 * device's time zone. Clock texts have fixed patterns, whereas unit words and date layouts come
 * from the language table.
 */
#include "framework/util/time_util.h"

#include <algorithm>
#include <ctime>

#include "base/maths.h"
#include "framework/language.h"

namespace corvanth::TimeUtil {
namespace {

// Rounds down before clamping: 59.9 gives 59 and -0.5 gives 0.
int64_t WholeSeconds(double seconds) { return std::max<int64_t>(FloorToInt64(seconds), 0); }

std::string InUnit(int64_t count, std::string_view unit) {
  return Format("%d%s", count, LangAt("Common", "TimeList", unit));
}

// Leaves out a rest of 0, so three days and no hours read as days alone.
std::string WithRest(const std::string& larger, int count, std::string_view unit) {
  return count == 0 ? larger : larger + " " + InUnit(count, unit);
}

}  // namespace

TimeSpan Format2TableDHMS(double seconds) {
  const int64_t whole = WholeSeconds(seconds);
  const int in_day = static_cast<int>(whole % kSecondsPerDay);
  // For 93,784 seconds the day is 1 and 7,384 remain: 2 hours, 3 minutes and 4 seconds.
  return {whole / kSecondsPerDay, in_day / kSecondsPerHour,
          in_day % kSecondsPerHour / kSecondsPerMinute, in_day % kSecondsPerMinute};
}

TimeSpan Format2TableDHM(double seconds) {
  TimeSpan span = Format2TableDHMS(seconds);
  // Seconds are cut off, not rounded into the minutes: 119 seconds give 1 minute.
  span.s = 0;
  return span;
}

std::string FormatSecond(double seconds) {
  // Comparing the unrounded value is enough: 3599.9 takes the short form and reads "59:59".
  return seconds >= kSecondsPerHour ? FormatSecond2HMS(seconds) : FormatSecond2MS(seconds);
}

std::string FormatSecond(double seconds, SecondStyle style) {
  switch (style) {
    case SecondStyle::kMinutes:
      return FormatSecond2MS(seconds);
    case SecondStyle::kFullClock:
      return FormatSecond2HMS(seconds);
    case SecondStyle::kClock:
      break;
  }
  return FormatSecond(seconds);
}

std::string FormatSecond2HMS(double seconds) {
  const TimeSpan span = Format2TableDHMS(seconds);
  // Takes the hours from the whole span, because span.hour starts again each day: 90,000 seconds
  // read "25:00:00".
  return Format("%02d:%02d:%02d", WholeSeconds(seconds) / kSecondsPerHour, span.min, span.s);
}

std::string FormatSecond2MS(double seconds) {
  const int64_t whole = WholeSeconds(seconds);
  return Format("%02d:%02d", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

std::string FormatSecond2Str(double seconds) {
  const TimeSpan span = Format2TableDHMS(seconds);
  // Only the next smaller unit can follow, even when it is 0: one day and five minutes read as one
  // day.
  if (span.day > 0) return WithRest(InUnit(span.day, "d"), span.hour, "h");
  if (span.hour > 0) return WithRest(InUnit(span.hour, "h"), span.min, "min");
  if (span.min > 0) return WithRest(InUnit(span.min, "min"), span.s, "s");
  return InUnit(span.s, "s");
}

CalendarTime ToCalendar(double time) {
  constexpr int64_t kEndOfYear9999 = 253'402'300'799;
  // The cap keeps a huge input within the years that tm can hold.
  const std::time_t moment = std::min(WholeSeconds(time), kEndOfYear9999);
  std::tm local{};
  localtime_r(&moment, &local);
  // The C library counts years from 1900, months from 0 and weekdays from Sunday as 0, so 127 and
  // 0 become January 2027.
  return {.year = local.tm_year + 1900,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .weekday = local.tm_wday == 0 ? 7 : local.tm_wday,
          .hour = local.tm_hour,
          .min = local.tm_min,
          .sec = local.tm_sec};
}

std::string FormatSecond2MY(double time) {
  const CalendarTime date = ToCalendar(time);
  return Lang("Common", "DateFormat", date.year, date.month, date.day);
}

std::string FormatSecond2MYHM(double time) {
  const CalendarTime date = ToCalendar(time);
  return Lang("Common", "DateTimeFormat", date.month, date.day, date.hour, date.min);
}

std::string FormatTable2HMS(const CalendarTime& time) {
  return Format("%02d:%02d:%02d", time.hour, time.min, time.sec);
}

}  // namespace corvanth::TimeUtil
