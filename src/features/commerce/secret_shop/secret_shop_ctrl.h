#pragma once

#include <memory>

#include "features/commerce/secret_shop/secret_shop_data.h"
#include "features/common/tips/shop_tip.h"
#include "framework/base_controller.h"

namespace corvanth {

class SecretShopView;

// The mysterious merchant: the scene shows it where the server places it, and talking to it
// opens its shop, which counts down to its leaving.
class SecretShopCtrl : public BaseController, public Singleton<SecretShopCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[SecretShopCtrl]:Attempt to create singleton twice!";

  SecretShopCtrl();
  ~SecretShopCtrl() override;

  void Open();
  static void SendSecretShopBuy(MYSTERIOUSSHOP_OPERATE_TYPE operate_type, int seq = 0,
                                int count = 0);

 private:
  void OnMysteriosNpcRefresh();
  // What the purchase dialog sells for the merchant, under a row's seq.
  std::optional<ShopTipOffer> Sells(int item_id, int seq) const;

  SecretShopData data_;
  std::unique_ptr<SecretShopView> view_;
};

}  // namespace corvanth
