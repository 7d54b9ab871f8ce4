#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "base/geometry.h"
#include "practice/feature.h"

namespace corvanth::practice {

// How a guardian fight ended: won or not, and the seconds it took.
using GuardianRunEnd = std::function<void(Player& player, bool passed, int seconds)>;

// One guardian to beat in a private copy of a scene, as the daily dungeons are fought: the
// guardian stands on its spot once the copy is there, the run is lost when the time runs out or the
// player leaves, and five seconds after its end the player is put out.
class GuardianRuns {
 public:
  explicit GuardianRuns(Server& server) : server_(server) {}

  // Refuses, and returns false, while the player is in a run already.
  struct Fight {
    int scene_id = 0;
    int monster_id = 0;
    TilePos spot;  // Where the guardian stands.
    int64_t seconds = 0;
  };
  bool Start(Player& player, const Fight& fight, GuardianRunEnd on_end);
  // A fight going on; one that has ended and waits to put the player out is not.
  bool IsRunning(Player& player) const;
  // When the player's run times out; 0 without one.
  int64_t TimeOut(Player& player) const;
  void Tick();
  void OnKill(Player& player, int monster_id);
  // Ends the player's fight as won, as if the guardian fell.
  void Win(Player& player);
  // The player left before the end: the run is lost.
  void Leave(Player& player);
  void Forget(Player& player) { runs_.erase(&player); }

 private:
  struct Run {
    Fight fight;
    int key = 0;
    int guardian = 0;  // Its object id; 0 until it stands.
    int64_t start = 0;
    int64_t time_out = 0;
    int64_t kick_out = 0;  // Set when the run ends.
    GuardianRunEnd on_end;
  };

  int64_t Now() const;
  void StandGuardian(Run& run);
  void End(Player& player, Run& run, bool passed);
  // From the run's start until now, at most its clock.
  int SecondsIn(const Run& run) const;

  Server& server_;
  std::map<Player*, Run> runs_;
};

}  // namespace corvanth::practice
