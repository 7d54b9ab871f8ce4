#pragma once

#include <string>
#include <string_view>

namespace corvanth {

// The ghost hunt's call for members on the world channel. Every page that offers the call sends
// it through here, so they share one cool-down.
namespace ZhuaGuiInvite {

// The team rooms' world call waits under the same key.
inline constexpr std::string_view kLimiterKey = "world_invite";
inline constexpr double kIntervalSeconds = 10;

// The line posted; the role's own name in it is escaped.
std::string Text(std::string_view role_name, int team_index);

// Only a team's leader may call: anyone else is told why. A team without an index posts nothing.
void WorldInvite();

}  // namespace ZhuaGuiInvite
}  // namespace corvanth
