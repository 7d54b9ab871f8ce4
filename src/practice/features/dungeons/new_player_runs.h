#pragma once

#include "practice/features/dungeons/scene_runs.h"

namespace corvanth::practice {

// The new-player dungeon: a newcomer's trial of three waves, the last one with its boss, in one of
// three variants taken in turn. A won run leaves a cage to open before the player is put out.
class NewPlayerRuns {
 public:
  explicit NewPlayerRuns(Server& server);

  void Enter(Player& player);
  void Tick();
  void Leave(Player& player);
  void Forget(Player& player) { runs_.Forget(player); }

 private:
  void OnKill(Player& player, const MonsterKill& kill);
  void Send(Player& player, const WaveRun& run);

  Server& server_;
  WaveRuns runs_;
  Scope scope_;
};

}  // namespace corvanth::practice
