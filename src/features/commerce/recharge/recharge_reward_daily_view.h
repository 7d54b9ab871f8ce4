#pragma once

#include <array>

#include "base/handle.h"
#include "features/commerce/recharge/recharge_reward_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class ModelAnimate;
class NumberBar;

// A reward for the days with a top-up: its item, the days that it needs and the days so far.
class RechargeRewardDailyRender : public BaseRender<RechargeDayEntry> {
 public:
  // The days so far that an entry shows at most.
  static constexpr int kMostDaysShown = 6;

 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
  Handle<NumberBar> days_;
};

// The daily top-up rewards: three tiers of today's top-up for the role's level band, each with six
// rewards and a showcase weapon, and beside them the rewards for the days with a top-up. A record
// selects the lowest tier to claim; a new day or a new band redraws without moving the selection.
class RechargeRewardDailyView : public XuiBaseView {
 public:
  static constexpr int kTiers = 3;
  static constexpr int kCells = 6;
  // Asks for a redraw that keeps the tier selected.
  static constexpr std::string_view kKeepTier = "keep_tier";

  RechargeRewardDailyView();

  int SelectedTier() const { return selected_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void OnTierChange(int tier);
  void ShowDots();
  void ShowCells();
  void ShowButton();
  void ShowDays();
  void ShowWeapon();
  void OnPress();

  int selected_ = 1;
  std::array<Handle<BaseCell>, kCells> cells_;
  Handle<ModelAnimate> weapon_;
  Handle<ListView<RechargeRewardDailyRender>> days_;
};

}  // namespace corvanth
