#pragma once

#include <optional>
#include <string>

#include "base/json.h"
#include "practice/server.h"
#include "protocol/pay_order.h"
#include "support/practice_bot.h"

namespace corvanth {

// A pay endpoint's JSON reply to a posted body, or nothing without one.
std::optional<Json> PostJson(practice::Server& server, const std::string& path,
                             const std::string& body);
// Its "ret", or nothing without a reply.
std::optional<int> RetOf(const std::optional<Json>& reply);

// The request that the bot's client makes for an order at that price, signed with its key.
PayAsk AskOf(const PracticeBot& bot, int money, PayKind kind = PayKind::kGold, int param = 0);
// The id of the order that the server opened, or "" when it refused.
std::string OpenOrder(practice::Server& server, const PayAsk& ask);
// The desktop channel's stand-in pays the order: the pay endpoint's "ret".
std::optional<int> PayThroughStandIn(practice::Server& server, const std::string& id);

}  // namespace corvanth
