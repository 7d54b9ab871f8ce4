#pragma once

#include "base/singleton.h"
#include "features/events/recharge_gift/recharge_gift_ctrl.h"

namespace corvanth {

// The single-recharge rebate: a gift for one top-up of a tier's amount, one fetch each, by period
// of the opening calendar.
class ChargeGiftTwoCtrl : public RechargeGiftCtrlOf<ChargeGiftTwoData, RechargeGiftTwoView>,
                          public Singleton<ChargeGiftTwoCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[ChargeGiftTwoCtrl]error:create a singleton twice";

  ChargeGiftTwoCtrl();
};

}  // namespace corvanth
