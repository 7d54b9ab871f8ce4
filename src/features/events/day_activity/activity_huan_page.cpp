/*
 * Draws the ring task page and answers its buttons with a skip request, a walk to the task or the
 * window of the bonus roll. What it shows is read afresh from the shared TaskChainData on a flush;
 * the page itself keeps its cell handles, the way back and whether the bonus button is pulsing.
 * LoadCallBack has to place the cells before OnFlush fills them. The two skips spend gold, so they
 * are sent only after the player confirms an alert.
 */
#include "features/events/day_activity/activity_huan_page.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/day_activity/activity_view.h"
#include "features/events/day_activity/day_activity_windows.h"
#include "features/events/day_activity/task_chain_data.h"
#include "features/events/day_activity/task_texts.h"
#include "features/guidance/tasks/task_guide.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/task/task_ctrl.h"
#include "player/task/task_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kDoneFontSize = 22;
// The reward cells draw over the page's frames and captions.
constexpr int kCellDepth = 99;

std::string AllDoneText() {
  return HtmlTool::GetHtml(Lang("Daily", "PaohuanTaskAllDone"), COLOR3B::GREEN, kDoneFontSize);
}

void ShowItem(BaseCell& cell, const ItemDataWrapper& item) { cell.SetData(item); }

}  // namespace

// The callback keeps the raw view pointer, so the view must outlive the page.
ActivityHuanPage::ActivityHuanPage(ActivityView* view)
    : ActivityHuanPage(view->Chains(), [view] { view->ChangeToIndex(ActivityViewIndex::Task); }) {}

// `chains` is held by reference and must outlive the page. An empty `on_return` is allowed: it
// hides the return button and turns PhReturn into a no-op.
ActivityHuanPage::ActivityHuanPage(TaskChainData& chains, std::function<void()> on_return)
    : chains_(chains), on_return_(std::move(on_return)) {}

void ActivityHuanPage::LoadCallBack() {
  // Control names count from 1 and the array from 0: ring_cells_[0] is ph_huan_cell1.
  for (size_t i = 0; i < ring_cells_.size(); ++i) {
    ring_cells_[i] = Place<BaseCell>(Format("ph_huan_cell%d", i + 1));
    ring_cells_[i]->SetZOrder(kCellDepth);
  }
  for (size_t i = 0; i < ten_ring_cells_.size(); ++i) {
    ten_ring_cells_[i] = Place<BaseCell>(Format("ph_huan_reward%d", i + 1));
    ten_ring_cells_[i]->SetZOrder(kCellDepth);
  }
  // 1.2 is the size at rest: the pulse swells from it and RefreshRewardEffect restores it.
  Button("btn_huan_reward").SetScale(kButtonScale);
  Button("btn_huan_return").SetScale(kButtonScale);
  Show("btn_huan_return", on_return_ != nullptr);
  OnClick("btn_huan_onekey_finish", [this] { OnHuanOneKeyFinish(); });
  OnClick("btn_huan_qianwang", [this] { OnHuanQianwang(); });
  OnClick("btn_huan_skip", [this] { OnHuanSkip(); });
  OnClick("btn_huan_reward", [this] { OnHuanReward(); });
  OnClick("btn_huan_return", [this] { PhReturn(); });
}

void ActivityHuanPage::OnFlush(const FlushRequests&) {
  const SCPaohuanTaskInfo& ring = chains_.GetTaskPaohuanData();
  const bool all_done = ring.commit_times >= TaskChainData::kPaoHuanTimes;
  Rich("rich_cur_huan").Set(Lang("Daily", "TodayHuan", chains_.ShownRing()));
  FlushRingReward();

  // With the chain complete there is no task to walk to or skip. The bonus button is left out
  // here, because rolls can still be waiting then; FlushTenRingReward decides on it.
  Button("btn_huan_onekey_finish").SetEnabled(!all_done);
  Button("btn_huan_qianwang").SetEnabled(!all_done);
  Button("btn_huan_skip").SetEnabled(!all_done);
  if (all_done) {
    Rich("rich_huan_goal_desc").Set(AllDoneText());
    Rich("rich_huan_place_desc").Set("");
    Text("text_huan_costgold").Set("0", COLOR3B::YELLOW);
  } else {
    FlushTaskText();
    Rich("rich_huan_place_desc").Set(Lang("Daily", "InWhichMap", chains_.GetPaohuanMapName()));
    // The colour is just a hint of whether the role's gold covers the price; it doesn't affect the
    // button.
    const int64_t cost = chains_.OneKeyCost();
    Text("text_huan_costgold")
        .Set(Format("%d", cost),
             RoleData::GetIsEnoughUseGold(cost) ? COLOR3B::YELLOW : COLOR3B::RED);
  }
  FlushTenRingReward();
  RefreshRewardEffect(chains_.IsRollDue());
}

// The row of the rings committed: 99 once all hundred are.
void ActivityHuanPage::FlushRingReward() {
  const PaohuanTaskRewardRow* reward = chains_.GetPaohuanRewardByHuan(chains_.ShownRing() - 1);
  // Without a row the cells keep what they showed last.
  if (!reward) return;
  ShowItem(*ring_cells_[0], CommonStruct::ExpDataWrapper(reward->exp));
  ShowItem(*ring_cells_[1], CommonStruct::CoinDataWrapper(reward->bind_coin));
}

void ActivityHuanPage::FlushTaskText() {
  Rich("rich_huan_goal_desc").Set(TaskStatusText(chains_.GetTaskPaohuanData().task_id));
}

void ActivityHuanPage::FlushTenRingReward() {
  // Despite its name the field is used as a count, which is also the index of the next bonus row.
  // After 2 rolls, row 2 is the next one and row 1 the one before it.
  const int rolls_taken = chains_.GetTaskPaohuanData().has_fetch_complete_all_reward;
  const PaohuanRewardShowRow* next = chains_.GetPaohuanRewardShowCfg(rolls_taken);
  Button("btn_huan_reward").SetEnabled(next != nullptr);
  // The count comes from the server; below it there is no earlier roll to show.
  const PaohuanRewardShowRow* shown =
      next || rolls_taken <= 0 ? next : chains_.GetPaohuanRewardShowCfg(rolls_taken - 1);
  if (next) {
    Rich("rich_next_reward_huan").Set(Lang("Daily", "HuanCanReward", next->huan));
    Rich("rich_huan_reward_desc").Set(next->description);
  } else {
    Rich("rich_next_reward_huan").Set("");
    Rich("rich_huan_reward_desc").Set(AllDoneText());
  }
  // Once the rows run out, the last bonus stays in the cells under the all-done text. With no row
  // to show at all, the cells are left as they were.
  if (!shown) return;
  const ItemDataWrapper items[] = {shown->item1, shown->item2, shown->item3};
  for (size_t i = 0; i < ten_ring_cells_.size(); ++i) {
    // A copy, so the table's row stays untouched while the binding and the count are overridden
    // for display.
    ItemDataWrapper item = items[i];
    item.is_bind = 1;
    item.num = 0;
    ShowItem(*ten_ring_cells_[i], item);
  }
}

void ActivityHuanPage::RefreshRewardEffect(bool on) {
  PushButton& button = Button("btn_huan_reward");
  // Flushes repeat while a roll stays due. Without the flag each of them would start another
  // endless animation on the button.
  if (on && !is_pulsing_) {
    using namespace actions;
    is_pulsing_ = true;
    // One beat lasts a second: half to grow to 1.5, half to shrink back to 1.2.
    button.RunAction(RepeatForever(
        Sequence({ScaleTo(kPulseSeconds, kPulseScale), ScaleTo(kPulseSeconds, kButtonScale)})));
  } else if (!on && is_pulsing_) {
    is_pulsing_ = false;
    // Stopping can catch the button at a size between the two scales, so the resting scale is set
    // again.
    button.StopAllActions();
    button.SetScale(kButtonScale);
  }
}

void ActivityHuanPage::OnHuanReward() {
  // The button is enabled as long as a next bonus exists, even before enough rings are done, so
  // whether a roll is due is tested on the tap.
  if (!chains_.IsRollDue()) {
    SysMsgCtrl::ErrorRemind(Lang("Daily", "PaohuanRewardTips"));
    return;
  }
  DayActivityWindows::Instance().OpenPhRewardView();
}

void ActivityHuanPage::OnHuanOneKeyFinish() {
  // Finishing in one go sends 1 and no task; skipping a single ring sends 0 and the task's id.
  UntilClose() += Alert::Ask({.text = Lang("Daily", "UseGoldSkipTask10", chains_.OneKeyCost()),
                              .on_ok = [] { DailyActivityProtocols::SendPaoHuanSkipTask(1, 0); }});
}

// The ring's task is read when the player confirms: it may have moved on meanwhile.
void ActivityHuanPage::OnHuanSkip() {
  const int64_t price = chains_.GetTuMoTaskOtherConfig().one_task_need_gold;
  UntilClose() += Alert::Ask({.text = Lang("Daily", "UseGoldSkipTask", price), .on_ok = [this] {
                                DailyActivityProtocols::SendPaoHuanSkipTask(
                                    0, chains_.GetTaskPaohuanData().task_id);
                              }});
}

void ActivityHuanPage::OnHuanQianwang() {
  // The guide is optional: without it the walk still goes ahead.
  if (TaskGuide* guide = TaskGuide::TryInstance()) guide->Chains().SetIsOpenAutoPaohuanTask(true);
  const int task_id = chains_.GetTaskPaohuanData().task_id;
  const TaskData* tasks = TaskData::TryInstance();
  // Missing task data counts as TASK_STATUS_NONE. The use of `tasks` further down relies on
  // IsTaskUnderWay refusing that status.
  const int status = tasks ? tasks->GetTaskStatus(task_id) : GameEnum::TASK_STATUS_NONE;
  if (!IsTaskUnderWay(status)) {
    SysMsgCtrl::ErrorRemind(Lang("Daily", "WeiWanChengTask"));
    return;
  }
  const TaskConfig* task = tasks->GetTaskConfig(task_id);
  if (!task) return;
  TaskCtrl::OperateFollowTask(*task);
  // Reached only once the walk has been ordered; the early returns leave the window open.
  Window().Close();
}

void ActivityHuanPage::PhReturn() {
  if (on_return_) on_return_();
}

// A reloaded page starts with a button that isn't animated. Were the flag still set,
// RefreshRewardEffect would take the pulse as running and never start it.
void ActivityHuanPage::ReleaseCallBack() { is_pulsing_ = false; }

}  // namespace corvanth
