#pragma once

#include <functional>

#include "practice/features/dungeons/scene_runs.h"

namespace corvanth::practice {

// The beast plaza's runs, each in a copy of the square of its own: the player waits there until
// the plaza opens, then fights its waves of beasts for points. Clearing the last wave and the
// plaza's close end a run in the square, which leads its player out a little later; leaving
// early ends it too. Whatever ends a run hands its score to `ended`.
class PlazaWaves {
 public:
  PlazaWaves(Server& server, std::function<void(Player&, int score)> ended);

  // Into a new copy of the square; the waves come at once while the plaza is open. False when
  // the square is shut.
  bool Enter(Player& player, bool open);
  // Stands the first wave of the runs that waited for the plaza to open, ends the runs that its
  // close overtakes, and leads out the players of ended runs.
  void Tick(bool open);
  void Forget(Player& player) { runs_.Forget(player); }
  std::vector<Player*> Players() const { return runs_.Players(); }

 private:
  void OnKill(Player& player, const MonsterKill& kill);
  void StandWave(Player& player, WaveRun& run, int wave);
  void Finish(Player& player, WaveRun& run, bool cleared);
  void Abandon(Player& player, const Place& place);
  void Send(Player& player, const WaveRun& run);
  Place* PlaceOf(const WaveRun& run) const;
  std::vector<int> BeastsOf(const WaveRun& run) const;

  Server& server_;
  WaveRuns runs_;
  std::function<void(Player&, int)> ended_;
  Scope scope_;
};

}  // namespace corvanth::practice
