#pragma once

#include "features/character/talents/talent_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// The talent messages, the red dot for unspent points, and the character window's talent tab.
class TalentCtrl : public BaseController, public Singleton<TalentCtrl> {
 public:
  TalentCtrl();

  static void SendRoleTelentOperate(ROLE_TALENT_OPERATE_TYPE type, int param = 0);
  // Buys the reset item and uses it as soon as it arrives. The token forgets the purchase.
  [[nodiscard]] Token BuyAndReset();

 private:
  TalentData data_;
  Scope buy_item_ing_;
};

}  // namespace corvanth
