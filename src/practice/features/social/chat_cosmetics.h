#pragma once

#include "practice/feature.h"

namespace corvanth::practice {

// Dresses the player's chat lines in that bubble from now on, and tells the player.
void PutOnChatBubble(Server& server, Player& player, int bubble_type);

}  // namespace corvanth::practice
