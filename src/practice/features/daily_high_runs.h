#pragma once

#include <functional>
#include <map>

#include "base/token.h"
#include "practice/feature.h"

namespace corvanth::practice {

// The high challenge's levels for the daily dungeons: one level a run, its warden alone in a
// private copy of the level's scene, the result when the warden falls or the time runs out, and
// the pass reward the first time a level is passed.
class DailyHighRuns {
 public:
  // `on_pass` hears each level passed, to keep the role's record.
  DailyHighRuns(Server& server, std::function<void(Player&, int level)> on_pass);

  // `passed` is the highest level the role has passed; the run is of the next one.
  void Enter(Player& player, int passed);
  void Tick();
  // Fells the warden of the player's level, as a fight would.
  void FellWarden(Player& player);
  // The player left the level, or the server.
  void Forget(Player& player) { runs_.erase(&player); }

 private:
  struct Run {
    int level = 0;
    int key = 0;  // Of the level's private copy.
    int scene_id = 0;
    int boss_id = 0;
    int64_t start = 0;
    bool boss_stands = false;
    int64_t kick_out = 0;  // Set once the run is over.
  };

  int64_t Now() const;
  void StandBoss(Run& run);
  void OnKill(Player& player, int monster_id);
  void Finish(Player& player, Run& run, bool passed);

  Server& server_;
  std::function<void(Player&, int)> on_pass_;
  std::map<Player*, Run> runs_;
  Token kills_;
};

}  // namespace corvanth::practice
