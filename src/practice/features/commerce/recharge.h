#pragma once

#include <cstdint>

#include "practice/feature.h"
#include "protocol/recharge.h"

namespace corvanth::practice {

// What the top-up record tells others: the gold the role has topped up since it was made, counted
// when the payment was credited.
int64_t HistoryRecharge(Player& player);
// The role's top-up record as it stands, with its rewards' marks; and the same pushed to it.
SCChongZhiInfo RechargeRecord(Server& server, Player& player);
void SendRechargeRecord(Server& server, Player& player);

}  // namespace corvanth::practice
