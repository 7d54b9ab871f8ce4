#pragma once

#include <array>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class HotSpringData;

// The bathing scene's info panel at the left edge: the day's interaction rewards and how many of
// today's interactions they still wait for, the VIP and pair bonuses, and the experience gained.
class HotSpringInfo : public XuiBaseView {
 public:
  static constexpr int kRewardCells = 3;

  explicit HotSpringInfo(const HotSpringData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests&, int index) override;
  void FlushRewards();
  void FlushBonuses();

  const HotSpringData& data_;
  std::array<BaseCell*, kRewardCells> item_cell_list_{};
};

}  // namespace corvanth
