#include "base/local_time.h"

#include <ctime>

#include "base/maths.h"

namespace corvanth {

int64_t LocalMidnight(double time, int days_later) {
  const std::time_t seconds = FloorToInt64(time);
  std::tm date{};
  localtime_r(&seconds, &date);
  std::tm midnight{.tm_mday = date.tm_mday + days_later,
                   .tm_mon = date.tm_mon,
                   .tm_year = date.tm_year,
                   .tm_isdst = -1};
  return std::mktime(&midnight);
}

}  // namespace corvanth
