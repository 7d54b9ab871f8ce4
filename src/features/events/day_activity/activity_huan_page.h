#pragma once

#include <array>

#include "ui/windows/tab_page.h"

namespace corvanth {

class ActivityView;
class BaseCell;
class TaskChainData;

// Today's ring of the hundred: its task and place, what one ring pays, the next bonus for ten,
// and the ways to go on: walk to it, skip it for gold, finish ten at once, or roll the bonus.
class ActivityHuanPage : public TabPage {
 public:
  static constexpr float kButtonScale = 1.2f;
  static constexpr float kPulseScale = 1.5f;
  static constexpr double kPulseSeconds = 0.5;

  explicit ActivityHuanPage(ActivityView* view);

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

  ActivityView& view_;
  TaskChainData& chains_;
  std::array<Handle<BaseCell>, 2> ring_cells_;
  std::array<Handle<BaseCell>, 3> ten_ring_cells_;
  bool is_pulsing_ = false;
};

}  // namespace corvanth
