#include "features/events/day_activity/day_activity_windows.h"

#include <algorithm>

#include "base/format.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "framework/constants/guide_module_name.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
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
  // The daily quests left today, which the record of the chain tells.
  scope_ += TaskData::Instance().remain_times.Register(GameEnum::TASK_TYPE_RI, [this] {
    const SCTuMoTaskInfo& daily = chains_.GetTaskTuMoData();
    return std::max(0, TaskChainData::kTumoCommitTimes - daily.commit_times);
  });
  scope_ += Tour::Add(view_);
  scope_ += Tour::Add(ph_reward_view_);
  AddTourPages();
}

// The pages that no tab of the bar shows: those behind the hub, one of each activity and a detail.
void DayActivityWindows::AddTourPages() {
  using namespace ActivityViewIndex;
  constexpr int kFirstCrossDetail = DetailIndex(Cross, 0);
  for (const int page : {HuanTask, DailyTask, GuiTask, HuSong, HuiZhan, Swim, Siege, Honorhalls,
                         KfPVP, Xiongshou, Statue, ShuiJing, kffarmhounting, kFirstCrossDetail}) {
    scope_ += Tour::Add(
        Format("ActivityView.page_%d", page), [this, page] { Open(page); }, 0, [this] { Close(); });
  }
}

void DayActivityWindows::Install() {
  view_.AddPages(scope_);
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::DayActivity, view_);
}

}  // namespace corvanth
