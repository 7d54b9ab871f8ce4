#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/fields.h"

namespace corvanth {

// What a payment buys: gold at one of the top-up tiers, a card, or a paid gift bag.
enum class PayKind { kGold = 0, kCard = 1, kGift = 2 };

// The role's request to the operator's order endpoint: open an order for one of its prices. Signed
// with the game session's key, which proves only who asks; it pays nothing.
struct PayAsk {
  int64_t role_id = 0;
  int server_id = 0;
  PayKind kind = PayKind::kGold;
  int money = 0;     // In the channel's money units, as the tier tables give it.
  int param = 0;     // The card's type or the gift's place; 0 for gold.
  int64_t time = 0;  // The client's clock, in seconds.
  std::string sign;
  FIELDS(role_id, server_id, kind, money, param, time, sign)
};

// An order that the operator opened and keeps pending until the channel reports it paid: its id
// and what it buys, at the operator's own price.
struct PayOrder {
  std::string order_id;
  int64_t role_id = 0;
  PayKind kind = PayKind::kGold;
  int money = 0;
  int param = 0;
  FIELDS(order_id, role_id, kind, money, param)
};

// The channel's word that an order was paid, posted to the operator's pay endpoint and signed
// with the key that only the channel and the operator hold.
struct PayNotice {
  std::string order_id;
  int money = 0;
  int64_t time = 0;
  std::string sign;
  FIELDS(order_id, money, time, sign)
};

// The endpoints' answer, under "ret"; the order endpoint adds "order_id" and "money". An order
// that was paid and buys nothing any more is kept and answered with kRefund each time it is
// reported, so that the channel gives the money back.
enum class PayAnswer { kRefused = -1, kCredited = 0, kAlreadyCredited = 1, kRefund = 2 };

// An order id is short and plain: letters, digits, '-' and '_'.
constexpr size_t kLongestOrderId = 64;
bool IsPlainOrderId(std::string_view id);

// The fields but the signature, each as its name, its length and its bytes, so that no value can
// pass for a piece of another: "order_id=7:1-2-abc;money=...".
std::string PayAskText(const PayAsk& ask);
std::string PayNoticeText(const PayNotice& notice);
// HMAC-SHA-256 of those texts: the ask under the role's game session key, the notice under the
// channel's key.
std::string PayAskSign(const PayAsk& ask, std::string_view session_key);
std::string PayNoticeSign(const PayNotice& notice, std::string_view channel_key);

}  // namespace corvanth
