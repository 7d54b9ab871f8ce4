#pragma once

#include <optional>

#include "framework/base_controller.h"
#include "framework/util/time_util.h"

namespace corvanth {

struct SCTimeAck;

namespace OtherEventType {
// The server's open day has changed.
inline constexpr Event<> PASS_DAY{"PASS_DAY"};
// The server's open day is known or has changed: PASS_DAY, and also the first day that the
// server tells, for whoever sets something by the day as soon as it is known.
inline constexpr Event<> PASS_DAY2{"PASS_DAY2"};
}  // namespace OtherEventType

// The server's clock and calendar. Times are seconds since 1970; days follow the local time zone.
class TimeCtrl : public BaseController, public Singleton<TimeCtrl> {
 public:
  TimeCtrl();

  static double GetServerTime();
  // The server's time in whole seconds, rounded down; a clock past the type's range saturates.
  static int64_t GetServerSeconds();
  static CalendarTime GetServerTimeFormat() { return TimeUtil::ToCalendar(GetServerTime()); }
  static void SetServerTime(double server_time);
  static void SendTimeReq();

  // 1 on the day the server opened; 0 until the server has said.
  static int GetCurOpenServerDay() { return Instance().calendar_.open_days; }
  static int64_t GetServerRealStartTime() { return Instance().calendar_.server_real_start_time; }
  // Nothing on a server that was never merged.
  static std::optional<int64_t> GetServerRealCombineTime() {
    return Instance().calendar_.server_real_combine_time;
  }

  // The midnights before and after a time.
  static int64_t NowDayTimeStart(double time);
  static int64_t NowDayTimeEnd(double time);

 private:
  void OnTimeAck(const SCTimeAck& ack);

  // What the server last said of its calendar.
  struct Calendar {
    int open_days = 0;
    int64_t server_real_start_time = 0;
    std::optional<int64_t> server_real_combine_time;
  };

  std::optional<double> lead_over_frame_time_;
  Calendar calendar_;
};

}  // namespace corvanth
