#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvanth::practice {

// A guild of the practice server's standing crowd.
struct RosterGuild {
  int guild_id = 0;
  std::string name;
  int camp = 0;
  int level = 0;
};

// One of the standing crowd that fills the rankings: players who never log in, each of a
// profession, a camp and a guild, riding a mount and wearing wings. Their ids lie apart from
// saved roles.
struct Ranker {
  int64_t role_id = 0;
  std::string name;
  int prof = 0;  // Tens count the transfers.
  int sex = 0;
  int camp = 0;
  int level = 0;
  int vip_level = 0;
  int jingjie = 0;
  int64_t capability = 0;
  int64_t charm = 0;
  int64_t hunting = 0;  // Monsters a minute.
  int mount_star = 0;
  int pet_star = 0;
  int fight_mount_star = 0;
  int lingqi_star = 0;
  int lingyi_star = 0;
  int wing_level = 0;
  int fabao_level = 0;
  int shenwu_level = 0;
  int tower_floor = 0;
  int guild = 0;       // Index into RosterGuilds(), -1 for none.
  int64_t spouse = 0;  // Another ranker, 0 for none.
};

const std::vector<RosterGuild>& RosterGuilds();
const std::vector<Ranker>& Rankers();
const Ranker* FindRanker(int64_t role_id);
// The role whose lines a client leaves out of every personal list; it ranks first on power.
inline constexpr int64_t kFilteredRankerId = 9'000'001;

}  // namespace corvanth::practice
