#pragma once

#include <functional>

#include "base/token.h"
#include "practice/feature.h"
#include "practice/features/dungeons/guardian_runs.h"

namespace corvanth::practice {

// The equipment chapters, the high challenge's levels and the welfare glades: one warden alone in a
// private copy of the run's scene, fought as every guardian is.
class DailyBossRuns {
 public:
  struct Spec {
    int kind = 0;   // Whose run it is: the dungeon's FUBEN_TYPE.
    int level = 0;  // Of that dungeon: a chapter, or a level.
    int scene_id = 0;
    int boss_id = 0;
    bool twice = false;  // A doubled welfare entry, whose reward comes twice.
  };
  // `on_end` hears how each run ended, with its seconds, to give and record what it earned.
  using OnEnd = std::function<void(Player&, const Spec&, bool passed, int seconds)>;

  DailyBossRuns(Server& server, OnEnd on_end);

  bool IsRunning(Player& player) const { return guardians_.IsRunning(player); }
  // When the player's run times out; 0 without one.
  int64_t TimeOut(Player& player) const { return guardians_.TimeOut(player); }
  void Enter(Player& player, const Spec& spec);
  void Tick() { guardians_.Tick(); }
  // Fells the warden where the player stands, as a fight would.
  void FellWarden(Player& player);
  // The player left the dungeon: the run is lost.
  void Leave(Player& player) { guardians_.Leave(player); }
  // The player left the server.
  void Forget(Player& player) { guardians_.Forget(player); }

 private:
  OnEnd on_end_;
  GuardianRuns guardians_;
  Token kills_;
};

}  // namespace corvanth::practice
