#pragma once

#include "practice/feature.h"

namespace corvanth::practice {

// How many suits of bubble rims the player has whole, for the bubble frames' own message.
int WholeBubbleSuits(Player& player);

}  // namespace corvanth::practice
