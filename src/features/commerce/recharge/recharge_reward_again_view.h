#pragma once

#include "features/commerce/recharge/recharge_reward_once_view.h"

namespace corvanth {

class RoleDisplay;

// The second top-up reward: the role itself, turnable, wearing the reward's weapon, beside a
// floating treasure.
class RechargeRewardAgainView : public RechargeRewardOnceView {
 public:
  RechargeRewardAgainView();

 private:
  void MakeShowcase() override;
  void Dress();
  void Turn(int quarter_turns);

  Handle<RoleDisplay> role_;
};

}  // namespace corvanth
