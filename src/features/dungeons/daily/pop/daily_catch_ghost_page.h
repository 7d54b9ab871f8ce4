#pragma once

#include <array>

#include "base/handle.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class DailyView;

// The ghost hunt of the daily window: its picture and rewards, today's catches, the rules, and
// the leader's call for members on the world channel.
class DailyCatchGhostPage : public TabPage {
 public:
  static constexpr int kRewardCells = 4;
  // Every cell shows the hunt's token.
  static constexpr int kRewardItem = 90300;

  explicit DailyCatchGhostPage(DailyView*) {}

  void GoToJoinTheActivity();
  void OnOpenTips();

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  std::array<Handle<BaseCell>, kRewardCells> act_big_reward_cell_;
};

}  // namespace corvanth
