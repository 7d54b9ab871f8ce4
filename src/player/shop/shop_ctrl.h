#pragma once

#include "framework/base_controller.h"
#include "player/shop/shop_data.h"

namespace corvanth {

// Buys from the shop, for any window that offers an item the player lacks.
class ShopCtrl : public BaseController, public Singleton<ShopCtrl> {
 public:
  ShopCtrl() { RegisterProtocol<CSShopBuy>(); }

  static void SendShopBuy(int item_id, int count, int is_auto_use = 0, int is_use_bind_gold = 0) {
    Send(CSShopBuy{item_id, count, is_auto_use, is_use_bind_gold});
  }

 private:
  ShopData data_;
};

}  // namespace corvanth
