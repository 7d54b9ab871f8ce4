#pragma once

#include <cstdint>

namespace corvanth::practice {

class Player;

// The gold of every top-up that the role was credited with.
int64_t HistoryRecharge(Player& player);

}  // namespace corvanth::practice
