#pragma once

#include <cstdint>
#include <string>

namespace corvanth {

// A member's call for help, carried by its HUD tip until it is answered.
struct GuildHelpRecord {
  int x = 0;  // Logic tiles.
  int y = 0;
  int64_t member_uid = 0;
  int scene_id = 0;
  std::string name;
  int camp = 0;  // The main role's.
};

}  // namespace corvanth
