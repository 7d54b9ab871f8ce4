#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/fields.h"

namespace corvanth {

// What a payment buys: gold at one of the top-up tiers, a card, or a paid gift bag.
enum class PayKind { kGold = 0, kCard = 1, kGift = 2 };

// One payment, as the client hands it to the channel and the channel posts it to the operator's pay
// endpoint. The client makes the id, so that a retried or doubled request names the same payment,
// and the game server credits an id once.
struct PayOrder {
  std::string order_id;
  int64_t role_id = 0;
  int server_id = 0;
  PayKind kind = PayKind::kGold;
  int money = 0;     // In the channel's money units, as the tier tables give it.
  int param = 0;     // The card's type or the gift's place; 0 for gold.
  int64_t time = 0;  // The client's clock, in seconds.
  std::string sign;
  FIELDS(order_id, role_id, server_id, kind, money, param, time, sign)
};

// The endpoint's answer, under "ret".
enum class PayAnswer { kRefused = -1, kCredited = 0, kAlreadyCredited = 1 };

// The order's fields but the signature, each as its name, its length and its bytes, so that no
// value can pass for a piece of another: "order_id=7:1-2-abc;role_id=...".
std::string PayOrderText(const PayOrder& order);
// HMAC-SHA-256 of that text under the role's game session key.
std::string PayOrderSign(const PayOrder& order, std::string_view session_key);

}  // namespace corvanth
