#pragma once

#include <cstdint>

#include "practice/feature.h"
#include "protocol/pay_order.h"

namespace corvanth::practice {

// The paid gift bags that the role has bought, one bit for each seq, as the top-up record tells.
uint32_t GiftBagsBought(Server& server, Player& player);
// A gift payment arrived: the bag of the order's seq at its price, bought once ever. False, with
// nothing granted, for an order that buys no bag or one already bought.
bool CreditGiftBag(Server& server, Player& player, const PayOrder& order);
// Whether a bag of that seq is sold at that price.
bool SellsGiftBag(Server& server, int seq, int money);

}  // namespace corvanth::practice
