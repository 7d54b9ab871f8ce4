#pragma once

#include "protocol/appearance.h"

// What the appearance feature offers others.
namespace corvanth::appearance {

// Tells the server that the player has opened a window that it counts.
void SendOnOpenView(OPEN_VIEW_TYPE view_type);

}  // namespace corvanth::appearance
