#pragma once

#include <array>
#include <functional>

#include "ui/windows/tab_page.h"

namespace corvanth {

class ActivityView;
class BaseCell;
class TaskChainData;

// The twenty daily tasks: progress, today's task and its place, what one pays at its stars and
// what all twenty pay, and the ways to go on: walk or hand in, double it, raise its stars, finish
// all at once, and the two switches for playing them unattended and doubled. The daily activity
// window and the daily dungeon window both show it.
class ActivityDailyTaskPage : public TabPage {
 public:
  static constexpr float kReturnScale = 1.2f;

  // In the activity window the page has a way back to the task hub.
  explicit ActivityDailyTaskPage(ActivityView* view);
  // Without `on_return` the page shows no way back: the daily dungeon window has it as a tab.
  explicit ActivityDailyTaskPage(TaskChainData& chains, std::function<void()> on_return = {});

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void FlushAllReward();
  void FlushOneReward(int star_level);
  void FlushTask(int task_id);
  void FlushStars(int star_level, bool all_done);

  void OnTaskOneKeyFinish();
  void OnTaskGoToThisMission();
  void OnFlyClickHandler();
  void OnTaskOneKeyAllStar();
  void OnTaskDoubleReward();
  void OnTaskGuajiSetting();
  void OnTaskDoubleSetting();
  void RcReturn();

  int TaskStatus() const;
  void GoToTask();

  TaskChainData& chains_;
  std::function<void()> on_return_;
  std::array<Handle<BaseCell>, 3> all_cells_;
  std::array<Handle<BaseCell>, 3> one_cells_;
};

}  // namespace corvanth
