#include "features/events/day_activity/day_activity_windows.h"

#include <algorithm>

#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view_index.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "features/events/day_activity/activity_daily_task_page.h"
#include "features/events/day_activity/activity_huan_page.h"
#include "features/events/day_activity/activity_type_toggle_item.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "ui/render_unit.h"
#include "ui/windows/tour.h"

namespace corvanth {

DayActivityWindows::DayActivityWindows(DailyActivityProtocols& records)
    : records_(records),
      chains_(records),
      view_(chains_),
      ph_reward_view_("ActPhRewardView", {"day_activity_ui_cfg", "layout_paohuan_reward"},
                      [this](int hit_seq) { return chains_.GetPaohuanPoolReward(hit_seq); }) {
  scope_ += records_.paohuan.Connect([this] { view_.Flush(ActivityViewIndex::HuanTask); });
  scope_ += records_.tumo.Connect([this] { view_.Flush(ActivityViewIndex::DailyTask); });
  scope_ += records_.zhuagui_day.Connect([this] { view_.Flush(ActivityViewIndex::GuiTask); });
  // The scored activities' states move their count-downs and their best scores.
  for (Signal<const DailyActState&>* state : {&records_.plaza_state, &records_.tower_state}) {
    scope_ += state->Connect([this](const DailyActState&) {
      view_.Flush(ActivityViewIndex::DailyAct);
      desc_view_.Flush();
    });
  }
  // An entry taken counts against the day's free ones.
  for (const DAY_COUNT counter : {DAYCOUNT_ID_JOIN_YAOSHOUGUANGCHANG, DAYCOUNT_ID_JOIN_SUOYAOTA}) {
    scope_ += DayCounterCtrl::WatchCounter(counter, [this](int) { desc_view_.Flush(); });
  }
  scope_ += records_.roll_result.Connect(
      [this](const PaoHuanRollResult& result) { ph_reward_view_.SetFinishData(result); });
  // The daily quests left today, which the record of the chain tells.
  scope_ += TaskData::Instance().remain_times.Register(GameEnum::TASK_TYPE_RI, [this] {
    const SCTuMoTaskInfo& daily = chains_.GetTaskTuMoData();
    return std::max(0,
                    ClampToInt(SaturatingSub(TaskChainData::kTumoCommitTimes, daily.commit_times)));
  });
  scope_ += Tour::Add(view_);
  scope_ += Tour::Add(ph_reward_view_);
  AddTourPages();
  AddTourDescriptions();
  AddTourToggles();
}

// The pages that no tab of the bar shows: those behind the hub, one of each activity and a detail.
void DayActivityWindows::AddTourPages() {
  using namespace ActivityViewIndex;
  constexpr int kFirstCrossDetail = DetailIndex(Cross, 0);
  for (const int page :
       {HuanTask, DailyTask, DailyAct, HuanJing, GuiTask, HuSong, HuiZhan, Swim, Siege, Honorhalls,
        KfPVP, Xiongshou, Statue, ShuiJing, kffarmhounting, kFirstCrossDetail}) {
    scope_ += Tour::Add(
        Format("ActivityView.page_%d", page), [this, page] { Open(page); }, 0, [this] { Close(); });
  }
}

// The description of each scored activity: the plaza's under the window's name, the tower's beside.
void DayActivityWindows::AddTourDescriptions() {
  const auto open = [this](int act_type) {
    const DailyActivityData* daily = DailyActivityData::TryInstance();
    const DailyActShowRow* row = daily ? daily->GetActDataByActType(act_type) : nullptr;
    if (row) OpenActDescView(*row);
  };
  scope_ += Tour::Add(desc_view_, [open] { open(Day_Act_Type::YaoShouPlaza); });
  scope_ += Tour::Add(
      Format("ActivityDescView.act_%d", Day_Act_Type::SuoYaoTa),
      [open] { open(Day_Act_Type::SuoYaoTa); }, 0, [this] { desc_view_.Close(); });
}

// The toggles of activity kinds, which no window lists: the window's first three tabs in a
// column, the first selected.
void DayActivityWindows::AddTourToggles() {
  static constexpr float kWidth = 300;
  static constexpr int kShown = 3;
  scope_ += Tour::Add(
      "ActivityTypeToggleItem",
      [this] {
        const DailyActivityData* daily = DailyActivityData::TryInstance();
        const std::vector<std::string> titles =
            daily ? daily->GetActTabStringList() : std::vector<std::string>{};
        if (tour_toggles_) tour_toggles_->RemoveFromParent();  // One column at a time.
        RenderUnit& screen = RenderUnit::Instance();
        Node& column = screen.AddUi(std::make_unique<Node>());
        column.SetName("ActivityTypeToggleItems");
        for (int i = 0; i < kShown && i < static_cast<int>(titles.size()); ++i) {
          auto& item = column.Add<ActivityTypeToggleItem>(kWidth);
          item.SetData(titles[static_cast<size_t>(i)]);
          item.SetPosition({(screen.GetWidth() - kWidth) / 2,
                            screen.GetHeight() / 2 + (1 - i) * ActivityTypeToggleItem::kHeight});
          item.SetSelect(i == 0);
        }
        tour_toggles_ = column;
      },
      0,
      [this] {
        if (tour_toggles_) tour_toggles_->RemoveFromParent();
      });
}

void DayActivityWindows::Install() {
  view_.AddPages(scope_);
  PlugIntoDailyDungeons();
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::DayActivity,
      [this](std::optional<int> tab, const RouteParams& params) { OnRoute(tab, params); });
}

// The daily dungeon window shows the two chains as tabs of its own, on these same pages and
// switches, and redraws them when their records change.
void DayActivityWindows::PlugIntoDailyDungeons() {
  const std::string window(GuideModuleName::Daily);
  const std::vector<std::string> labels = LangList("Daily", "ToggleNameList");
  const auto label = [&labels](int index) {
    const std::string* text = At(labels, int64_t{index} - 1);
    return text ? *text : std::string();
  };
  const auto layout = [](std::string_view record) {
    return std::vector<LayoutEntry>{{std::string(ActivityView::kLayouts), std::string(record)}};
  };
  scope_ += TabRegistry::AddPage(window, {.index = DailyViewIndex::Huan,
                                          .label = label(DailyViewIndex::Huan),
                                          .page = PageOf<ActivityHuanPage>(std::ref(chains_)),
                                          .config_tab = layout("layout_daily_huan")});
  scope_ += TabRegistry::AddPage(window, {.index = DailyViewIndex::Tumo,
                                          .label = label(DailyViewIndex::Tumo),
                                          .page = PageOf<ActivityDailyTaskPage>(std::ref(chains_)),
                                          .config_tab = layout("layout_panel_task")});
  const auto flush = [](DailyTab tab) {
    if (DailyCtrl* daily = DailyCtrl::TryInstance()) daily->flush_requested.Emit(tab);
  };
  scope_ += records_.paohuan.Connect([flush] { flush(DailyTab::kHuan); });
  scope_ += records_.tumo.Connect([flush] { flush(DailyTab::kTumo); });
}

// "sub=daily" opens the countdown page, "sub=desc,op=ACT_TYPE" that activity's description over
// it; anything else the tab asked for.
void DayActivityWindows::OnRoute(std::optional<int> tab, const RouteParams& params) {
  if (params.sub_view_name == kDailyRoute) return Open(ActivityViewIndex::DailyAct);
  if (params.sub_view_name != kDescRoute) return Open(tab);
  Open(ActivityViewIndex::DailyAct);
  const DailyActivityData* daily = DailyActivityData::TryInstance();
  const std::optional<int> act_type = ParseInt(params.open_param);
  const DailyActShowRow* row = daily && act_type ? daily->GetActDataByActType(*act_type) : nullptr;
  if (row) OpenActDescView(*row);
}

}  // namespace corvanth
