#pragma once

#include "practice/feature.h"
#include "protocol/shop.h"

namespace corvanth::practice {

// Sells single items for gold.
class Shop : public Feature {
 public:
  explicit Shop(Server& server);

  // Both prices are 0 for an item that is not sold.
  ShopItemRow PriceOf(int item_id) const;

 private:
  void OnBuy(Player& player, const CSShopBuy& request);
};

}  // namespace corvanth::practice
