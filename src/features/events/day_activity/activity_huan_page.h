#pragma once

#include <array>
#include <functional>

#include "ui/windows/tab_page.h"

namespace corvanth {

class ActivityView;
class BaseCell;
class TaskChainData;

// Today's ring of the hundred: its task and place, what one ring pays, the next bonus for ten,
// and the ways to go on: walk to it, skip it for gold, finish ten at once, or roll the bonus.
// The daily activity window and the daily dungeon window both show it.
class ActivityHuanPage : public TabPage {
 public:
  static constexpr float kButtonScale = 1.2f;
  static constexpr float kPulseScale = 1.5f;
  static constexpr double kPulseSeconds = 0.5;

  // In the activity window the page has a way back to the task hub.
  explicit ActivityHuanPage(ActivityView* view);
  // Without `on_return` the page shows no way back: the daily dungeon window has it as a tab.
  explicit ActivityHuanPage(TaskChainData& chains, std::function<void()> on_return = {});

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void FlushRingReward();
  void FlushTaskText();
  void FlushTenRingReward();
  void RefreshRewardEffect(bool on);

  void OnHuanReward();
  void OnHuanOneKeyFinish();
  void OnHuanSkip();
  void OnHuanQianwang();
  void PhReturn();

  TaskChainData& chains_;
  std::function<void()> on_return_;
  std::array<Handle<BaseCell>, 2> ring_cells_;
  std::array<Handle<BaseCell>, 3> ten_ring_cells_;
  bool is_pulsing_ = false;
};

}  // namespace corvanth
