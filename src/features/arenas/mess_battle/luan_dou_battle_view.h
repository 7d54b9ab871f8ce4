#pragma once

#include <array>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class LuanDouBattleData;

// The mess battle's entry window: the rewards for taking part, the schedule, the player's honour
// with the way to the honour shop, the rules, and the button that asks to enter.
class LuanDouBattleView : public XuiBaseView {
 public:
  static constexpr int kRewardCells = 5;
  static constexpr float kCellStep = 100;
  static constexpr float kScheduleFont = 20;

  explicit LuanDouBattleView(const LuanDouBattleData& data);
  ~LuanDouBattleView() override;

  const BaseCell* Cell(int k) const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;
  void CreateItemSlot();
  static void OnClickHandler();
  static void OnBtnTipsClickHandler();
  static void OpenExchange();

  const LuanDouBattleData& data_;
  std::array<Handle<BaseCell>, kRewardCells> cells_;
};

}  // namespace corvanth
