#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "practice/features/world/world.h"

namespace corvanth::practice {

// One tick of a dungeon's private runs. A run that has ended names, in `kick_out`, when its player
// is put out; until then it only waits. Every other run is advanced, and the players whose time
// is up go back to the open world.
template <typename Run, typename Advance>
void TickPrivateRuns(std::map<Player*, Run>& runs, int64_t now, World& world, Advance advance) {
  std::vector<Player*> out;
  for (auto& [player, run] : runs) {
    if (run.kick_out == 0) {
      advance(*player, run);
    } else if (now >= run.kick_out) {
      out.push_back(player);
    }
  }
  for (Player* player : out) {
    runs.erase(player);
    world.ReturnToOpenWorld(*player);
  }
}

}  // namespace corvanth::practice
