#pragma once

#include <array>

#include "features/commerce/recharge/recharge_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class NumberBar;

// One of the three plans in the plan list, with its red dot. The chosen plan glows over its number
// and stands a little higher; it draws no frame of its own.
class InvestPlanListItemRender : public UnmarkedRender<int> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
};

// The investment plans: bought once for gold, then eight level rewards around a ring, each
// claimed once its level is reached.
class InvestPlanPage : public TabPage {
 public:
  static constexpr int kSlots = 8;
  static constexpr int kPlans = 3;

  explicit InvestPlanPage(const RechargeData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override { Flush(); }
  void OnFlush(const FlushRequests&) override;

  void Select(int plan_entry);
  void OnClickGetInvestPlan();
  void OnClickCell(int slot);

  const RechargeData& data_;
  int invest_plan_type_ = -1;  // The list's entry, 1 to 3; the server's type is one less.
  Handle<ListView<InvestPlanListItemRender>> plans_;
  std::array<BaseCell*, kSlots> cells_{};
  // The price on the button, and beside the ring the price and what the plan pays back.
  Handle<NumberBar> button_price_;
  Handle<NumberBar> ring_price_;
  Handle<NumberBar> ring_multiple_;
};

}  // namespace corvanth
