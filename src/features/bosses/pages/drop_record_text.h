#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvanth {

// The pieces of a drop record's line, the same in the boss home's and the cross-server's lists.

// "month-day  hh:mm:ss" in the device's time zone.
std::string DropPickupTime(int64_t server_seconds);

// The scene's name, or nothing for a scene the list lacks.
std::string DropSceneName(int scene_id);

// "{i;id}" for a plain item; "{eq;id;numbers}" for equipment with special attributes.
std::string DropItemLink(int item_id, int star_level, const std::vector<int>& specials);

}  // namespace corvanth
