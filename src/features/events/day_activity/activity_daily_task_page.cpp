/*
 * Draws the daily task chain from the record in TaskChainData and the task's status in TaskData,
 * and turns taps into requests, walks or questions to the player. OnFlush redraws the page from
 * those two sources. Handlers that ask first read the task id only once the player agrees, so they
 * act on the record of that moment. The two switches live in TaskChainData, where
 * OnFlyClickHandler consults them before setting off.
 */
#include "features/events/day_activity/activity_daily_task_page.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/day_activity/activity_view.h"
#include "features/events/day_activity/task_chain_data.h"
#include "features/events/day_activity/task_texts.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/task/task_ctrl.h"
#include "player/task/task_data.h"
#include "player/vip/vip_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

using namespace GameEnum;

constexpr int kDoneFontSize = 22;
// Entries of the task module's status words that title the go button.
constexpr int kTitleGo = 4;
constexpr int kTitleCommit = 3;

}  // namespace

// The return callback keeps the raw view pointer, so the view must outlive the page.
ActivityDailyTaskPage::ActivityDailyTaskPage(ActivityView* view)
    : ActivityDailyTaskPage(view->Chains(),
                            [view] { view->ChangeToIndex(ActivityViewIndex::Task); }) {}

// The page holds the chains by reference and never owns them: they must outlive it. An empty
// on_return both hides the return button and turns RcReturn into a no-op.
ActivityDailyTaskPage::ActivityDailyTaskPage(TaskChainData& chains, std::function<void()> on_return)
    : chains_(chains), on_return_(std::move(on_return)) {}

void ActivityDailyTaskPage::LoadCallBack() {
  for (size_t i = 0; i < all_cells_.size(); ++i) {
    all_cells_[i] = Place<BaseCell>(Format("ph_task_all_cell%d", i + 1));
    one_cells_[i] = Place<BaseCell>(Format("ph_task_one_cell%d", i + 1));
  }
  Button("btn_rc_return").SetScale(kReturnScale);
  Show("btn_rc_return", on_return_ != nullptr);
  OnClick("btn_task_onekey_finish", [this] { OnTaskOneKeyFinish(); });
  OnClick("btn_task_qianwang", [this] { OnTaskGoToThisMission(); });
  OnClick("btn_task_onekey_allstar", [this] { OnTaskOneKeyAllStar(); });
  OnClick("btn_task_double_reward", [this] { OnTaskDoubleReward(); });
  OnClick("btn_rc_return", [this] { RcReturn(); });
  OnClick("layout_task_guaji_set", [this] { OnTaskGuajiSetting(); });
  OnClick("layout_task_double_set", [this] { OnTaskDoubleSetting(); });
}

// The plain rule draws nothing of this page while the role's level has no reward band: the cells
// would keep the rewards of the level last drawn and the counts, stars and buttons those of an
// older record. Here the reward cells empty and the rest still follows the chain's record.
void ActivityDailyTaskPage::OnFlush(const FlushRequests&) {
  FlushAllReward();
  // A commit count outside 0 to kTumoCommitTimes is handled like a missing record: the flush stops
  // here and the texts, stars and buttons below stay as they were. The upper bound itself passes,
  // as it is the count of a finished chain.
  const SCTuMoTaskInfo& task = chains_.GetTaskTuMoData();
  if (!chains_.HasTuMoRecord() || task.commit_times < 0 ||
      task.commit_times > TaskChainData::kTumoCommitTimes) {
    return;
  }

  const TaskListOtherRow& other = chains_.GetTuMoTaskOtherConfig();
  Text("text_task_costgold").Set(Format("%d", chains_.FinishAllCost()));
  Text("text_task_finish_progress")
      .Set(Format("%d/%d", task.commit_times, TaskChainData::kTumoCommitTimes));
  Rich("rich_task_double_cost")
      .Set(Lang("Daily", "OneTaskCostGold", other.daily_double_maxstar_gold));
  Rich("rich_onekey_taskdesc").Set(Lang("Daily", "DoubleAndFiveStar"));
  FlushOneReward(task.star_level);
  Show("img_task_guaji_hook", chains_.GetIsAutoTask());
  Show("img_task_double_hook", chains_.GetIsDoubleTask());
  FlushTask(task.task_id);
  Text("text_task_coin").Set(Format("%d", other.max_star_cost_coin));

  const bool all_done = chains_.GetIsAllCommitTask();
  FlushStars(task.star_level, all_done);
  Button("btn_task_onekey_allstar")
      .SetEnabled(!all_done && task.star_level < TaskChainData::kMaxStar);
  Button("btn_task_qianwang").SetEnabled(chains_.HasTaskTuMo());
  Button("btn_task_double_reward").SetEnabled(TaskStatus() == TASK_STATUS_COMMIT);
  Show("layout_task_guaji_set", !all_done);
  Show("layout_task_double_set", !all_done);
  // Must follow FlushTask, which has just written the current task's goal and place into these
  // same two texts; the other way round the finished notice would be overwritten.
  if (all_done) {
    Rich("rich_task_goal_desc")
        .Set(HtmlTool::GetHtml(Lang("Daily", "TaskAllDone"), COLOR3B::GREEN, kDoneFontSize));
    Rich("rich_task_place_desc").Set("");
  }
  // Depends on the fetch flag alone, not on all_done, so the button can still be tapped with every
  // task committed. OnTaskOneKeyFinish answers that case with a notice.
  Button("btn_task_onekey_finish").SetEnabled(task.has_fetch_complete_all_reward != 1);
}

// The coin for all twenty first, then the items.
void ActivityDailyTaskPage::FlushAllReward() {
  std::vector<ItemDataWrapper> rewards;
  if (const DailyTaskRewardRow* band = chains_.GetTuMoReward()) {
    rewards.push_back(CommonStruct::CoinDataWrapper(band->complete_all_daily_reward_coin));
    rewards.insert(rewards.end(), band->reward_item.begin(), band->reward_item.end());
  }
  // Cells left over are emptied, so nothing of a former band remains. Coin and one item fill cells
  // 1 and 2 and clear the third; without a band all three clear. Rewards past the third are not
  // shown.
  for (size_t i = 0; i < all_cells_.size(); ++i) {
    i < rewards.size() ? all_cells_[i]->SetData(rewards[i]) : all_cells_[i]->ClearData();
  }
}

void ActivityDailyTaskPage::FlushOneReward(int star_level) {
  const DailyTaskRewardRow* band = chains_.GetTuMoReward();
  // A level that no band covers earns nothing known (see OnFlush).
  if (!band) {
    for (const Handle<BaseCell>& cell : one_cells_) cell->ClearData();
    return;
  }
  // The band holds base amounts; StarReward turns them into what the task pays at this star level.
  // Experience goes to the first cell, coin to the second.
  one_cells_[0]->SetData(CommonStruct::ExpDataWrapper(chains_.StarReward(band->exp, star_level)));
  ItemDataWrapper coin =
      CommonStruct::CoinDataWrapper(chains_.StarReward(band->bind_coin, star_level));
  // The coin comes from the band's bind_coin, so it is marked bound before the cell receives it.
  coin.is_bind = 1;
  one_cells_[1]->SetData(coin);
}

// The go button has two jobs, and its caption follows the status: going to the task while it can
// be accepted or is in progress, handing it in once it can be committed. Any other status leaves
// the caption as it was. OnTaskGoToThisMission switches on the same statuses, so change the two
// together.
void ActivityDailyTaskPage::FlushTask(int task_id) {
  const int status = TaskStatus();
  PushButton& go = Button("btn_task_qianwang");
  if (status == TASK_STATUS_CAN_ACCEPT || status == TASK_STATUS_ACCEPT_PROCESS) {
    go.SetCaption(LangAt("Task", "task_status_word", kTitleGo));
  } else if (status == TASK_STATUS_COMMIT) {
    go.SetCaption(LangAt("Task", "task_status_word", kTitleCommit));
  }
  Rich("rich_task_goal_desc").Set(TaskStatusText(task_id));
  Rich("rich_task_place_desc").Set(Lang("Daily", "InWhichMap", chains_.GetMapName()));
}

void ActivityDailyTaskPage::FlushStars(int star_level, bool all_done) {
  for (int star = 1; star <= TaskChainData::kMaxStar; ++star) {
    // At star level 3, stars 1 to 3 keep their colour and those from 4 up turn grey. A finished
    // chain greys the whole row whatever its level.
    const bool grey = all_done || star_level < star;
    Image(Format("img_task_star%d", star)).SetGray(grey);
  }
}

// Asks the task module anew at each call instead of keeping a copy. Without that module the status
// is TASK_STATUS_NONE, which disables the double button and makes a tap on the go button show the
// unfinished notice.
int ActivityDailyTaskPage::TaskStatus() const {
  const TaskData* tasks = TaskData::TryInstance();
  return tasks ? tasks->GetTaskStatus(chains_.GetTaskTuMoData().task_id) : TASK_STATUS_NONE;
}

// ---- Taps ----

void ActivityDailyTaskPage::OnTaskOneKeyFinish() {
  // The VIP right is checked first, so a player without it gets the prompt whatever state the
  // chain is in.
  if (!VipPower::GetHasPower(VipPowerId::key_dialy_task, /*prompt=*/true)) return;
  const SCTuMoTaskInfo& task = chains_.GetTaskTuMoData();
  if (!chains_.HasTuMoRecord() || task.has_fetch_complete_all_reward == 1) return;
  if (chains_.GetIsAllCommitTask()) {
    SysMsgCtrl::ErrorRemind(Lang("Daily", "TaskAllDone"));
    return;
  }
  // The cost in the question is fixed at the tap, while the task id is read on confirming. The
  // leading 1 of the request asks for all tasks at once; OnTaskDoubleReward sends 0 there for the
  // current one.
  UntilClose() += Alert::Ask({.text = Lang("Daily", "YiJianShuangBei", chains_.FinishAllCost()),
                              .on_ok =
                                  [this] {
                                    DailyActivityProtocols::SendTumoCommitTask(
                                        1, chains_.GetTaskTuMoData().task_id, 0);
                                  },
                              .ok_text = Lang("Common", "Confirm"),
                              .cancel_text = Lang("Common", "Cancel")});
}

void ActivityDailyTaskPage::OnTaskGoToThisMission() {
  if (!chains_.HasTuMoRecord()) return;
  switch (TaskStatus()) {
    case TASK_STATUS_CAN_ACCEPT:
    case TASK_STATUS_ACCEPT_PROCESS:
      OnFlyClickHandler();
      return;
    case TASK_STATUS_COMMIT:
      TaskCtrl::SendTaskCommit(chains_.GetTaskTuMoData().task_id);
      return;
    default:
      SysMsgCtrl::ErrorRemind(Lang("Daily", "WeiWanChengTask"));
  }
}

// Playing unattended and doubled costs gold for every task left: the player is warned first.
void ActivityDailyTaskPage::OnFlyClickHandler() {
  const TaskData* tasks = TaskData::TryInstance();
  if (!chains_.HasTuMoRecord() || !tasks ||
      !tasks->GetTaskConfig(chains_.GetTaskTuMoData().task_id)) {
    return;
  }
  // The warning needs both switches on and too little gold for the tasks left after commit_times.
  // With either switch off, or with enough gold, the role sets off without a question.
  const bool both_on = chains_.GetIsAutoTask() && chains_.GetIsDoubleTask();
  if (!both_on || chains_.IsGoldEnoughToAutoAll(chains_.GetTaskTuMoData().commit_times)) {
    GoToTask();
    return;
  }
  UntilClose() += Alert::Ask({.text = Lang("Daily", "AutoTaskNeedGold"),
                              .on_ok = [this] { GoToTask(); },
                              .ok_text = Lang("Common", "Continue"),
                              .cancel_text = Lang("Common", "Recharge")});
}

void ActivityDailyTaskPage::GoToTask() {
  const TaskData* tasks = TaskData::TryInstance();
  const TaskConfig* task =
      tasks ? tasks->GetTaskConfig(chains_.GetTaskTuMoData().task_id) : nullptr;
  // Looked up again because this may run from the question's callback, after the record has
  // changed. Without a config the window stays open; otherwise it closes once the task is under
  // way.
  if (!task) return;
  TaskCtrl::OperateFollowTask(*task);
  Window().Close();
}

// Checks nothing itself: OnFlush keeps the button disabled at full stars and when all tasks are
// done.
void ActivityDailyTaskPage::OnTaskOneKeyAllStar() { DailyActivityProtocols::SendTumoResetStar(); }

void ActivityDailyTaskPage::OnTaskDoubleReward() {
  if (TaskStatus() != TASK_STATUS_COMMIT) {
    SysMsgCtrl::ErrorRemind(Lang("Daily", "WeiWanChengTask"));
    return;
  }
  const int64_t price = chains_.GetTuMoTaskOtherConfig().daily_double_gold;
  UntilClose() += Alert::Ask({.text = Lang("Daily", "QueDingShuangBeiJL", price), .on_ok = [this] {
                                DailyActivityProtocols::SendTumoCommitTask(
                                    0, chains_.GetTaskTuMoData().task_id, 0);
                              }});
}

void ActivityDailyTaskPage::OnTaskGuajiSetting() {
  // The hook's visibility serves as the switch's current state. The new state is both drawn and
  // stored, so that the next OnFlush, which draws the hook from chains_, agrees with it.
  const bool on = !GetNode("img_task_guaji_hook").IsVisible();
  Show("img_task_guaji_hook", on);
  chains_.SetIsAutoTask(on);
}

void ActivityDailyTaskPage::OnTaskDoubleSetting() {
  const bool on = !GetNode("img_task_double_hook").IsVisible();
  Show("img_task_double_hook", on);
  chains_.SetIsDoubleTask(on);
}

void ActivityDailyTaskPage::RcReturn() {
  // Calling an empty std::function throws, hence the test.
  if (on_return_) on_return_();
}

}  // namespace corvanth
