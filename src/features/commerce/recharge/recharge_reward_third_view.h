#pragma once

#include "features/commerce/recharge/recharge_reward_once_view.h"

namespace corvanth {

// The third top-up reward: a pet beside its flower of fortune.
class RechargeRewardThirdView : public RechargeRewardOnceView {
 public:
  RechargeRewardThirdView();

 private:
  void MakeShowcase() override;
};

}  // namespace corvanth
