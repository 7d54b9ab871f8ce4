/*
 * Runs the conversation with one NPC, choosing a task of theirs and offering to accept it or hand
 * it in. TalkTo sets the NPC and the task before opening, and from then until closing, changes in
 * the task data choose the task again and redraw. The task's status is looked up afresh whenever
 * it is needed, so the speech, the button's caption and DoDialog follow the same source. TaskGuide
 * is told of each opening and closing and supplies the time for the countdown.
 */
#include "features/guidance/tasks/npc_dialog.h"

#include <cmath>

#include "base/status.h"
#include "base/timers.h"
#include "features/common/items/reward_row.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/hud/hud_api.h"
#include "framework/audio/audio_manager.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "player/task/task_ctrl.h"
#include "protocol/game_enum.h"
#include "ui/windows/popup_queue.h"

namespace corvanth {
namespace {

using namespace GameEnum;

// Four checks a second keep the whole seconds on the label at most about a quarter of a second
// late.
constexpr double kCountDownStep = 0.25;
constexpr Vec2 kOffset{30, 18};  // Clear of the joystick and the experience bar.

// Any status besides these two, including that of a task still under way, falls to the progress
// text, just as AnswerKey falls to "Leave".
const std::string& SpeechOf(const TaskConfig& task, int status) {
  if (status == TASK_STATUS_CAN_ACCEPT) return task.accept_dialog;
  return status == TASK_STATUS_COMMIT ? task.commit_dialog : task.progress_dialog;
}

std::string_view AnswerKey(int status) {
  if (status == TASK_STATUS_CAN_ACCEPT) return "Accept";
  return status == TASK_STATUS_COMMIT ? "Commit" : "Leave";
}

}  // namespace

NpcDialog::NpcDialog()
    : XuiBaseView({.config_tab = {{"task_ui_cfg", "layout_npc_dialog"}},
                   .align = {0.5, 0},
                   .offset = kOffset,
                   .is_async_load = false}) {
  PopupQueue::Enlist(*this);
}

void NpcDialog::TalkTo(int npc_id) {
  if (IsOpen() && npc_id == npc_id_) return;
  // Closing comes before the new id is stored, because CloseCallBack reports npc_id_ to TaskGuide
  // and must name the NPC being left.
  if (IsOpen()) Close();
  npc_id_ = npc_id;
  // Chosen before Open, so that the task can already be asked for while the dialogue waits in the
  // popup queue.
  ChooseTask();
  Open();
}

bool NpcDialog::IsOpenOrWaiting() const {
  return IsOpen() || PopupQueue::Instance().IsWaiting(*this);
}

int NpcDialog::GetNpcTaskStatus() const { return TaskData::Instance().GetTaskStatus(task_id_); }

bool NpcDialog::WantsAnswer() const {
  const int status = GetNpcTaskStatus();
  return status == TASK_STATUS_CAN_ACCEPT || status == TASK_STATUS_COMMIT;
}

void NpcDialog::DoDialog() {
  // Read at the moment of the answer, not taken from the last redraw. With any other status
  // nothing is sent and the dialogue just closes.
  const int status = GetNpcTaskStatus();
  if (status == TASK_STATUS_CAN_ACCEPT) {
    TaskCtrl::SendTaskAccept(task_id_);
    AudioManager::Instance().PlayOtherEffect(&AudioOtherRow::AcceptTask);
  } else if (status == TASK_STATUS_COMMIT) {
    TaskCtrl::SendTaskCommit(task_id_);
    AudioManager::Instance().PlayOtherEffect(&AudioOtherRow::CompleteTask);
  }
  Close();
}

std::optional<GuideTarget> NpcDialog::GetGuideUI() const {
  // The button exists only once the layout has loaded, so there is no target to point at before
  // that.
  if (!IsOpen() || !IsLoaded()) return {};
  return GuideTarget{.node = Button("btn_task"), .action = [] { Instance().DoDialog(); }};
}

void NpcDialog::LoadCallBack(int, int) {
  rewards_ = Place<RewardRow>("ph_rewards", HAlign::kLeft);
  OnClick("btn_task", [this] { DoDialog(); });
}

void NpcDialog::OpenCallBack() {
  hud::OnNpcDialogOpen();
  TaskGuide::Instance().OnDialogViewOpen(npc_id_);
  // The task is chosen again before drawing, since the change may have ended the current one or
  // brought another.
  const auto refresh = [this] {
    ChooseTask();
    Flush();
  };
  // Subscriptions and timer are tied to this opening; otherwise reopening would add a second set
  // beside the first.
  UntilClose() += TaskData::Instance().NotifyDataChangeCallBack(refresh);
  UntilClose() += TaskData::Instance().NotifyListChangeCallBack(refresh);
  UntilClose() += GlobalTimerQuest::AddRunQuest([this] { ShowCountDown(); }, kCountDownStep);
  // Fills the label at once instead of leaving old text until the timer's first tick.
  ShowCountDown();
}

void NpcDialog::CloseCallBack(CloseReason) {
  hud::OnNpcDialogClose();
  TaskGuide::Instance().OnDialogViewClose(npc_id_);
}

void NpcDialog::ChooseTask() {
  const TaskConfig* task = TaskData::Instance().GetNpcOneExitsTask(npc_id_);
  task_id_ = task ? task->task_id : 0;
}

void NpcDialog::OnFlush(const FlushRequests&, int) {
  const NpcRow* npc = TaskData::Instance().GetNPCConfig(npc_id_);
  const TaskConfig* task = TaskData::Instance().GetTaskConfig(task_id_);
  const int status = GetNpcTaskStatus();
  Show("img_portrait", npc);
  if (npc) Image("img_portrait").SetPicture(ResPath::GetNpcPic(npc->headid));
  Text("lbl_npc_name").Set(npc ? npc->show_name : "");
  Text("lbl_task_name").Set(task ? task->task_name : "");

  // The speech falls back in steps: the task's text for its status, then the NPC's own talk, then
  // a general greeting.
  std::string speech = task ? SpeechOf(*task, status) : "";
  if (speech.empty() && npc) speech = npc->talk;
  Rich("rich_speech").Set(speech.empty() ? Lang("Task", "Greeting") : speech);

  Show("layout_rewards", task);
  if (task) rewards_->SetDataList(task->Rewards(RoleData::Vo().prof));
  Button("btn_task").SetCaption(Lang("Task", AnswerKey(status)));
}

void NpcDialog::ShowCountDown() {
  const std::optional<double> due = TaskGuide::Instance().GetNextAutoDoTaskTime();
  // Rounded up, so 2.1 seconds left shows 3 and the last fraction shows 1. No due time, or one
  // already past, gives zero or less and clears the label.
  const int seconds = due ? static_cast<int>(std::ceil(*due - Status::NowTime())) : 0;
  Text("lbl_count_down").Set(seconds > 0 ? Lang("Task", "AnswersIn", seconds) : "");
}

}  // namespace corvanth
