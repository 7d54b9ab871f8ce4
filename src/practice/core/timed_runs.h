#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace corvanth::practice {

class Player;

// What one feature's timed runs do on a tick. Only `put_out` is needed.
template <typename Run>
struct TimedRunSteps {
  // For a run that goes on: stand what it lacks, move it along. It may end the run.
  std::function<void(Player&, Run&)> advance;
  // Whether the time of a run that goes on is up; `time_up` then ends it, after the walk.
  std::function<bool(const Run&)> is_late;
  std::function<void(Player&)> time_up;
  // Takes the player out of the run's scene; the run is forgotten first.
  std::function<void(Player&)> put_out;
};

// One tick of a feature's private runs, by player. A run that has ended names, in `kick_out`, when
// its player is put out, and until then only waits; every other run is advanced. The steps that
// end or forget runs come after the walk through them, so that they may change the map.
template <typename Run>
void TickTimedRuns(std::map<Player*, Run>& runs, int64_t now, const TimedRunSteps<Run>& steps) {
  std::vector<Player*> late;
  std::vector<Player*> out;
  for (auto& [player, run] : runs) {
    if (run.kick_out != 0) {
      if (now >= run.kick_out) out.push_back(player);
      continue;
    }
    if (steps.advance) steps.advance(*player, run);
    if (run.kick_out == 0 && steps.is_late && steps.is_late(run)) late.push_back(player);
  }
  for (Player* player : late) {
    const auto found = runs.find(player);
    if (found != runs.end() && found->second.kick_out == 0) steps.time_up(*player);
  }
  for (Player* player : out) {
    runs.erase(player);
    steps.put_out(*player);
  }
}

}  // namespace corvanth::practice
