#pragma once

#include <array>

#include "ui/windows/tab_page.h"

namespace corvanth {

class ActivityView;
class BaseCell;
class TaskChainData;

// The twenty daily tasks: progress, today's task and its place, what one pays at its stars and
// what all twenty pay, and the ways to go on: walk or hand in, double it, raise its stars, finish
// all at once, and the two switches for playing them unattended and doubled.
class ActivityDailyTaskPage : public TabPage {
 public:
  static constexpr float kReturnScale = 1.2f;

  explicit ActivityDailyTaskPage(ActivityView* view);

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

  ActivityView& view_;
  TaskChainData& chains_;
  std::array<Handle<BaseCell>, 3> all_cells_;
  std::array<Handle<BaseCell>, 3> one_cells_;
};

}  // namespace corvanth
