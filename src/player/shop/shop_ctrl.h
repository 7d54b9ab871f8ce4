#pragma once

#include "base/event_bus.h"
#include "framework/base_controller.h"
#include "player/shop/shop_data.h"

namespace corvanth {

namespace ShopEventType {
// What the shop sells, or the role's purchase records, changed: its windows redraw.
inline constexpr Event<> SHOP_VIEW_FLUSH{"SHOP_VIEW_FLUSH"};
}  // namespace ShopEventType

// Buys from the shop, for any window that offers an item the player lacks.
class ShopCtrl : public BaseController, public Singleton<ShopCtrl> {
 public:
  ShopCtrl() { RegisterProtocol<CSShopBuy>(); }

  static void SendShopBuy(int item_id, int count, int is_auto_use = 0, int is_use_bind_gold = 0) {
    Send(CSShopBuy{item_id, count, is_auto_use, is_use_bind_gold});
  }
  // Redraws the shop's windows, after the server's records of what the role bought changed.
  static void FlushView() { GlobalEventSystem::Fire(ShopEventType::SHOP_VIEW_FLUSH); }

 private:
  ShopData data_;
};

}  // namespace corvanth
