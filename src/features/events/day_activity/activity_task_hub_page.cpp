#include "features/events/day_activity/activity_task_hub_page.h"

#include <algorithm>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "features/events/day_activity/activity_view.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/task/task_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

constexpr int kHubCells = 3;
// A two-figure count stands on the long badge.
constexpr Size kRemindBadge{34, 34};
constexpr Size kLongRemindBadge{50, 34};

bool IsTaskChain(int act_type) {
  using Hub = ActivityTaskHubPage;
  return act_type == Hub::ACT_HUAN || act_type == Hub::ACT_DAILY || act_type == Hub::ACT_GUI;
}

int DailyTasksLeft() {
  const TaskData* tasks = TaskData::TryInstance();
  return tasks ? tasks->GetTaskRemainTimes(GameEnum::TASK_TYPE_RI) : 0;
}

}  // namespace

void ActivityTaskTypeRender::CreateChild() {
  Image("img_task_bg").SetPicture(ResPath::GetBigPainting("openserve_bg_1"));
  OnClick("btn_goto_task", [this] {
    if (on_go_) on_go_(GetIndex());
  });
  SetRemindNum(0);
}

void ActivityTaskTypeRender::OnFlush() {
  if (!HasData()) return;
  const DailyActShowRow& row = GetData();
  Text("text_task_name").Set(row.act_name);
  if (row.act_type == ActivityTaskHubPage::ACT_HUAN) {
    SetRemindNum(activities::Daily()->GetPaohuanRemind());
  } else if (row.act_type == ActivityTaskHubPage::ACT_DAILY) {
    SetRemindNum(DailyTasksLeft());
  }
}

void ActivityTaskTypeRender::SetRemindNum(int count) {
  const int shown = std::clamp(count, 0, kMaxShownRemind);
  const bool one_figure = shown < kTwoDigitRemind;
  Sprite& badge = Image("img_remind");
  badge.SetPicture(ResPath::GetCommon(one_figure ? "remind_bg" : "remind_bg2"));
  badge.SetContentSize(one_figure ? kRemindBadge : kLongRemindBadge);
  Label& number = Text("lbl_remind");
  number.SetContentSize(badge.ContentSize());
  number.Set(Format("%d", shown));
  Show("img_remind", shown > 0);
  Show("lbl_remind", shown > 0);
}

int ActivityTaskHubPage::PageOfCell(int cell) {
  switch (cell) {
    case DAILY:
      return ActivityViewIndex::HuanTask;
    case HUAN:
      return ActivityViewIndex::DailyTask;
    case GUI:
      return ActivityViewIndex::GuiTask;
    default:
      return 0;
  }
}

void ActivityTaskHubPage::LoadCallBack() {
  grid_ = Place<BaseGrid<ActivityTaskTypeRender>>("ph_task_grid");
  grid_->SetRowFactory([this] {
    return std::make_unique<ActivityTaskTypeRender>(
        [this](int cell) { OnSelectTaskGridCell(cell); });
  });
  grid_->CreateCells(kHubCells);
}

void ActivityTaskHubPage::OnFlush(const FlushRequests&) {
  const DailyActTab* group = ActivityView::GetCurGroup(ActivityViewIndex::Task);
  // The hub's three cells are the group's task chains, in its order. The group also leads with the
  // beast plaza and the tower of demons (so that their description popups can be reached); taken
  // whole, its first three entries would put those two in the ring and daily tasks' cells, and
  // each cell would lead to another chain's page.
  std::vector<DailyActShowRow> chains;
  for (const DailyActShowRow& row : group ? group->rows : std::vector<DailyActShowRow>{}) {
    if (IsTaskChain(row.act_type)) chains.push_back(row);
  }
  grid_->SetDataList(std::move(chains));
}

void ActivityTaskHubPage::OnSelectTaskGridCell(int cell) {
  if (const int page = PageOfCell(cell)) view_.ChangeToIndex(page);
}

}  // namespace corvanth
