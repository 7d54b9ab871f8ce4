#pragma once

#include <memory>

#include "base/singleton.h"
#include "features/events/recharge_gift/recharge_gift_data.h"
#include "features/events/recharge_gift/recharge_gift_view.h"
#include "framework/base_controller.h"

namespace corvanth {

// The recharge gift: tiers of the gold topped up while it runs, one fetch each, by period of the
// opening calendar.
class ChargeGiftCtrl : public BaseController, public Singleton<ChargeGiftCtrl> {
 public:
  ChargeGiftCtrl();
  ~ChargeGiftCtrl() override;

  void Open();
  const ChargeGiftData& Data() const { return data_; }

 private:
  void MainuiOpenCreate();

  ChargeGiftData data_;
  std::unique_ptr<RechargeGiftView> view_;
};

}  // namespace corvanth
