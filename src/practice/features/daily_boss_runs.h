#pragma once

#include <functional>
#include <map>

#include "base/token.h"
#include "practice/feature.h"

namespace corvanth::practice {

// One warden alone in a private copy of a scene, for the daily dungeons that are fought: the
// time limit, the end when the warden falls or the time runs out, and the player put out a few
// seconds later.
class DailyBossRuns {
 public:
  struct Spec {
    int kind = 0;   // Whose run it is: the dungeon's FUBEN_TYPE.
    int level = 0;  // Of that dungeon: a chapter, or a level.
    int scene_id = 0;
    int boss_id = 0;
  };
  // `on_end` hears how each run ended, with its seconds, to give and record what it earned.
  using OnEnd = std::function<void(Player&, const Spec&, bool passed, int seconds)>;

  DailyBossRuns(Server& server, OnEnd on_end);

  bool IsRunning(Player& player) const { return runs_.contains(&player); }
  void Enter(Player& player, const Spec& spec);
  void Tick();
  // Fells the warden where the player stands, as a fight would.
  void FellWarden(Player& player);
  // The player left the dungeon, or the server.
  void Forget(Player& player) { runs_.erase(&player); }

 private:
  struct Run {
    Spec spec;
    int key = 0;  // Of the private copy.
    int64_t start = 0;
    bool boss_stands = false;
    int64_t kick_out = 0;  // Set once the run is over.
  };

  int64_t Now() const;
  void StandBoss(Run& run);
  void OnKill(Player& player, int monster_id);
  void Finish(Player& player, Run& run, bool passed);

  Server& server_;
  OnEnd on_end_;
  std::map<Player*, Run> runs_;
  Token kills_;
};

}  // namespace corvanth::practice
