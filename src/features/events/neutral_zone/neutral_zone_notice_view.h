#pragma once

#include <cstdint>
#include <string>

#include "base/registration_list.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Counts down to the day the neutral zone opens; from that day on it opens the zone's window
// instead. A tap closes it.
class NeutralZoneNoticeView : public XuiBaseView {
 public:
  // The open-server day from which the zone is open.
  static constexpr int kOpenDay = 3;
  static constexpr std::string_view kTimerKey = "notice_neutralzone_timer";

  NeutralZoneNoticeView();
  ~NeutralZoneNoticeView() override;

  // The server time at which the zone opens, counted from `now` on open-server day `day`.
  static int64_t OpeningTime(double now, int day);
  // Only the largest unit of what is left: "2d", "5h", "12m" or "40s", in the common words.
  static std::string LargestUnit(double seconds);
  // Does nothing: the notice has no button to tap.
  void OnBtnNoticeHandler() {}

 private:
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void ShowLeft(int64_t opening);
  void OnOpened();

  Token timer_;
};

}  // namespace corvanth
