#pragma once

#include <memory>

#include "base/singleton.h"
#include "features/events/recharge_gift/recharge_gift_data.h"
#include "features/events/recharge_gift/recharge_gift_view.h"
#include "framework/base_controller.h"

namespace corvanth {

// The single-recharge rebate: a gift for one top-up of a tier's amount, one fetch each, by period
// of the opening calendar.
class ChargeGiftTwoCtrl : public BaseController, public Singleton<ChargeGiftTwoCtrl> {
 public:
  ChargeGiftTwoCtrl();
  ~ChargeGiftTwoCtrl() override;

  void Open();
  const ChargeGiftTwoData& Data() const { return data_; }

 private:
  void MainuiOpenCreate();

  ChargeGiftTwoData data_;
  std::unique_ptr<RechargeGiftTwoView> view_;
};

}  // namespace corvanth
