/*
 * Works out what a scored activity counts down to and drives the text that shows the time left.
 * CountdownOf picks label, colour and target from the status; RunDailyCountdown takes such a
 * target and reports formatted times through a callback.
 */
#include "features/events/day_activity/daily_act_countdown.h"

#include "base/count_down_manager.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"

namespace corvanth {
namespace {

constexpr int kEndsIn = 1;
constexpr int kStartsIn = 2;

}  // namespace

DailyActCountdown CountdownOf(const DailyActStatus& status) {
  if (status.status == Daily_Fb_Status::Standby) {
    return {LangAt("FuBen", "DailyActTimeDec", kStartsIn), COLOR3B::GREEN,
            static_cast<double>(status.next_time)};
  }
  return {LangAt("FuBen", "DailyActTimeDec", kEndsIn), COLOR3B::RED,
          static_cast<double>(status.next_standby_time)};
}

Token RunDailyCountdown(std::string_view key, double target,
                        std::function<void(const std::string&)> show) {
  const double left = target - TimeCtrl::GetServerTime();
  if (left <= 0) {
    // An earlier countdown under this key would otherwise keep calling its own callback.
    CountDownManager::RemoveCountDown(key);
    return {};
  }
  show(TimeUtil::FormatSecond2HMS(left));
  return CountDownManager::AddCountDown(
      key, {.total_time = left, .on_update = [show](double elapsed, double total) {
              // The update at zero is skipped, so the callback never gets a zero or negative time.
              if (total - elapsed > 0) show(TimeUtil::FormatSecond2HMS(total - elapsed));
            }});
}

}  // namespace corvanth
