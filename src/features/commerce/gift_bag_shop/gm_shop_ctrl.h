#pragma once

#include <memory>

#include "base/token.h"
#include "features/commerce/gift_bag_shop/gm_shop_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class GmShopView;

// The gift-bag shop: a row of gift bags, each paid for with real money through the channel. The
// server grants a bag and marks it bought in the next top-up record, which redraws the shop.
class GmShopCtrl : public BaseController, public Singleton<GmShopCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[GmShopCtrl]:Attempt to create singleton twice!";

  GmShopCtrl();
  ~GmShopCtrl() override;

  void Open();
  // Redraws the window, if it is open.
  void FushGmShopShow();
  // Asks, then pays for the bag through the one paid path, which refuses on a cross server and
  // with top-ups switched off. A bag without a price asks nothing.
  [[nodiscard]] Token BuyBag(int seq) const;

 private:
  void MainuiOpenCreate();

  GmShopData data_;
  std::unique_ptr<GmShopView> view_;
};

}  // namespace corvanth
