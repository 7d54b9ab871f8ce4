#include "features/events/day_activity/day_activity_windows.h"

#include "features/events/activity/daily_activity_protocols.h"
#include "framework/constants/guide_module_name.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

DayActivityWindows::DayActivityWindows(DailyActivityProtocols& records)
    : records_(records), chains_(records), view_(chains_), ph_reward_view_(chains_) {
  scope_ += records_.paohuan_changed.Connect([this] { view_.Flush(ActivityViewIndex::HuanTask); });
  scope_ += records_.tumo_changed.Connect([this] { view_.Flush(ActivityViewIndex::DailyTask); });
  scope_ +=
      records_.zhuagui_day_changed.Connect([this] { view_.Flush(ActivityViewIndex::GuiTask); });
  scope_ += records_.roll_result.Connect(
      [this](const PaoHuanRollResult& result) { ph_reward_view_.SetFinishData(result); });
  scope_ += Tour::Add(view_);
  scope_ += Tour::Add(ph_reward_view_);
}

void DayActivityWindows::Install() {
  view_.AddPages(scope_);
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::DayActivity, view_);
}

}  // namespace corvanth
