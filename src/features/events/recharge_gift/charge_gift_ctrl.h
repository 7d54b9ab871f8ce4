#pragma once

#include "base/singleton.h"
#include "features/events/recharge_gift/recharge_gift_ctrl.h"

namespace corvanth {

// The recharge gift: tiers of the gold topped up while it runs, one fetch each, by period of the
// opening calendar.
class ChargeGiftCtrl : public RechargeGiftCtrlOf<ChargeGiftData, RechargeGiftView>,
                       public Singleton<ChargeGiftCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[ChargeGiftCtrl]error:create a singleton twice";

  ChargeGiftCtrl();
};

}  // namespace corvanth
