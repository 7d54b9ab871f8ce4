#pragma once

#include <vector>

#include "practice/feature.h"

namespace corvanth::practice {

// The items of the fashion pieces that the player has activated, which the suits count.
std::vector<int> ActiveFashionItems(Server& server, Player& player);

}  // namespace corvanth::practice
