/*
 * Shows the crazy-high page: one list of tasks that earn points and one of rewards fetched at
 * point marks. RefreshView takes both lists, already marked and sorted, from the draws data, and
 * each row then fills its own widgets from its record in OnFlush. Clicks only send a request or
 * open a window; no row changes its own record, so a fetched reward shows as fetched only once a
 * refresh reads a newer server record.
 */
#include "features/events/server_activity/draws/act_crazy_high_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/guidance/tasks/tasks_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/task/task_ctrl.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int kCellOrder = 100;
constexpr int kListOrder = 300;

}  // namespace

void CrazyHighTaskItemRender::CreateChild() {
  OnClick("btn_go", [this] { OnClickGo(); });
}

void CrazyHighTaskItemRender::OnFlush() {
  if (!HasData()) return;
  const CrazyHighTask& task = GetData();
  Rich("rich_task_desc")
      .Set(HtmlTool::GetHtml(Lang("Activity", "HighPointDesc1", task.row.description,
                                  task.row.reward_high_count, task.done, task.row.allow_count),
                             COLOR3B::BLACK, kFont));
  // A task done to its limit keeps its row with a dead button: 3 of 3 disables it, 2 of 3 leaves
  // it live.
  Button("btn_go").SetEnabled(!task.complete);
}

void CrazyHighTaskItemRender::OnClickGo() const {
  if (!HasData()) return;
  const CrazyHighTask& task = GetData();
  // This one task skips open_param altogether; every other seq opens the window that its row
  // names.
  if (task.row.seq == kDailyTaskSeq) {
    // The daily chain was meant to close the version events hall, the page's other host; this
    // client hosts the page in the events hall alone, so that is the window that gives way.
    TaskCtrl::DoDailyTask([] { ServerActivityCtrl::Instance().server_activity_view().Close(); });
    return TasksApi::StartAutoDailyTasks();
  }
  FunOpen::Instance().OpenViewNameByCfg(task.row.open_param);
}

void CrazyHighItemRender::CreateChild() {
  // The layout counts its placeholders from 1 and cells_ counts from 0, so ph_cell_1 becomes
  // cells_[0], which OnFlush fills with the reward's first item.
  for (int k = 1; k <= kCells; ++k) {
    BaseCell& cell = Place<BaseCell>(Format("ph_cell_%d", k));
    cell.SetZOrder(kCellOrder);
    cell.SetIsShowTips(true);
    cells_.emplace_back(cell);
  }
  // The record is read at the click, not captured here, so the request follows whatever reward the
  // row holds by then.
  OnClick("btn_lingqu", [this] {
    if (!HasData()) return;
    // The table's index counts from 1 and the request's from 0: index 3 is sent as 2, the same
    // number as the bit that IsCrazyHighFetched tests.
    ServerActivityCtrl::Instance().SendRandActivityOperaReq(
        {.rand_activity_type = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_CRAZY_HIGH_CELEBRATION,
         .opera_type =
             RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE::RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE_FETCH_REWARD,
         .param_1 = GetData().row.index - 1});
  });
}

void CrazyHighItemRender::OnFlush() {
  if (!HasData()) return;
  const CrazyHighReward& reward = GetData();
  for (size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].Get();
    if (!cell) continue;
    // Past the reward's last item this is null and the cell is hidden, so with two items cells 3
    // and 4 disappear instead of keeping what an earlier record put there.
    const ItemDataWrapper* item = At(reward.row.exchange_item, static_cast<int64_t>(k));
    cell->SetVisible(item != nullptr);
    if (item) cell->SetData(*item);
  }
  Text("lbl_desc").Set(Lang("Activity", "HighPointDesc", reward.row.exchange_high_count));
  // A fetched reward shows as such whatever the points are now.
  Show("btn_lingqu", reward.reached && !reward.is_lingqu);
  // The three conditions exclude each other, so exactly one of the button and the two images
  // shows.
  Show("img_no_reward", !reward.reached && !reward.is_lingqu);
  Show("img_yes_reward", reward.is_lingqu);
}

ActCrazyHighView::ActCrazyHighView(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kSubviewTable, kLayout);
}

void ActCrazyHighView::InitView() {
  // Without a config row the title keeps the layout's own text.
  if (const ClientActivityRow* row = data_.GetClientActCfg(act_id_)) {
    Text("label_title_name").Set(row->act_name);
  }
  auto& tasks = Place<ListView<CrazyHighTaskItemRender>>("ph_crazy_high_list");
  tasks.SetZOrder(kListOrder);
  tasks_ = tasks;
  auto& rewards = Place<ListView<CrazyHighItemRender>>("ph_crazy_high_list2");
  rewards.SetZOrder(kListOrder);
  rewards_ = rewards;
}

// The parameter is ignored: any refresh rebuilds both lists and sends them back to index 1, so a
// scrolled position is not kept.
void ActCrazyHighView::RefreshView(std::string_view) {
  RefreshTopDesc();
  const ActDrawsData& draws = data_.draws;
  if (auto* tasks = tasks_.Get()) {
    tasks->SetDataList(draws.GetCrazyHighTasks());
    tasks->JumpToIndex(1);
  }
  if (auto* rewards = rewards_.Get()) {
    rewards->SetDataList(draws.GetCrazyHighRewards());
    rewards->JumpToIndex(1);
  }
  Text("lbl_has_point").Set(Lang("Activity", "HasHighPoint", draws.crazy_high->high_count));
}

}  // namespace corvanth
