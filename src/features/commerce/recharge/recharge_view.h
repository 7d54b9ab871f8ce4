#pragma once

#include "ui/windows/tabbed_view.h"

namespace corvanth {

class RechargeData;

// The one place where the player buys gold: the top-up list and, beside it, the cornucopia, VIP,
// the month and investment cards and the investment plan.
class RechargeView : public TabbedView {
 public:
  explicit RechargeView(const RechargeData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
};

}  // namespace corvanth
