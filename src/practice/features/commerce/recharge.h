#pragma once

#include <cstdint>

#include "practice/feature.h"

namespace corvanth::practice {

// What the top-up record tells others: the gold the role has topped up since it was made, counted
// when the payment was credited.
int64_t HistoryRecharge(Player& player);

}  // namespace corvanth::practice
