/*
 * Shows how long it is until the zone opens, and hands over to the zone's window once it has. Each
 * flush compares the open-server day with kOpenDay, then works out the opening time and starts a
 * one-second countdown to it. The countdown rewrites the label and ends in OnOpened, which opens
 * the zone and closes the notice.
 */
#include "features/events/neutral_zone/neutral_zone_notice_view.h"

#include <algorithm>
#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/events/neutral_zone/neutral_zone_ctrl.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"

namespace corvanth {
namespace {

// The zone counts a remaining day as 86401 seconds.
constexpr int64_t kSecondsPerOpenDay = 86401;
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;
constexpr double kTick = 1;

}  // namespace

NeutralZoneNoticeView::NeutralZoneNoticeView()
    : XuiBaseView({.name = "NeutralZoneNoticeView",
                   .config_tab = {{"neutralzone_ui_cfg", 4}},
                   .texture_path_list = {"res/xui/neutralzone.png"},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

NeutralZoneNoticeView::~NeutralZoneNoticeView() = default;

// On day 1 this adds (3 - 1) * 86401 = 172802 seconds to now, then takes the start of the day that
// moment falls in.
int64_t NeutralZoneNoticeView::OpeningTime(double now, int day) {
  const double target = now + static_cast<double>((kOpenDay - day) * kSecondsPerOpenDay);
  return TimeCtrl::NowDayTimeStart(target);
}

std::string NeutralZoneNoticeView::LargestUnit(double seconds) {
  // Fractions are dropped and time already past counts as 0. The remainder below the chosen unit
  // is lost: 90000 seconds reads as 1 day, 7199 as 1 hour.
  const auto left = static_cast<int64_t>(std::max(0.0, std::floor(seconds)));
  if (left >= kDay) return Format("%d", left / kDay) + Lang("Common", "TimeList.d");
  if (left >= kHour) return Format("%d", left / kHour) + Lang("Common", "TimeList.h");
  if (left >= kMinute) return Format("%d", left / kMinute) + Lang("Common", "TimeList.min");
  return Format("%d", left) + Lang("Common", "TimeList.s");
}

void NeutralZoneNoticeView::ShowIndexCallBack(int) { Flush(); }

// The countdown's callbacks capture this, so it must not outlive the window's contents.
void NeutralZoneNoticeView::ReleaseCallBack() { timer_.Reset(); }

void NeutralZoneNoticeView::OnFlush(const FlushRequests&, int) {
  const int day = TimeCtrl::GetCurOpenServerDay();
  if (day >= kOpenDay) {
    NeutralZoneCtrl::Instance().Open();
    Close();
    return;
  }
  if (FindNode("layout_btn_notice") == nullptr) return;
  // The running countdown is dropped before another starts under the same key, since a flush can
  // come more than once.
  timer_.Reset();
  const int64_t opening = OpeningTime(TimeCtrl::GetServerTime(), day);
  const double left = static_cast<double>(opening) - TimeCtrl::GetServerTime();
  if (left <= 0) return OnOpened();
  ShowLeft(opening);
  timer_ = CountDownManager::AddCountDown(
      kTimerKey, {.total_time = left,
                  .interval = kTick,
                  .on_update = [this, opening](double, double) { ShowLeft(opening); },
                  .on_complete = [this] { OnOpened(); }});
}

void NeutralZoneNoticeView::ShowLeft(int64_t opening) {
  // The time left is taken from the server clock at each tick, not from the timer's own arguments,
  // so the text follows that clock.
  const double left = static_cast<double>(opening) - TimeCtrl::GetServerTime();
  Text("lbl_notice_time_lbl").Set(LargestUnit(left) + Lang("NeutralZone", "DayOpenTime"));
}

void NeutralZoneNoticeView::OnOpened() {
  timer_.Reset();
  Text("lbl_notice_time_lbl").Set("");
  NeutralZoneCtrl::Instance().Open();
  Close();
}

}  // namespace corvanth
