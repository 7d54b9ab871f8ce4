#pragma once

#include <map>

#include "practice/feature.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"

namespace corvanth::practice {

struct PetRun {
  int level = 0;
  int key = 0;  // Of the level's private copy.
  int64_t start = 0;
  int waves_come = 0;  // Waves that have come into the hall, from 1.
  int standing = 0;    // Their monsters still on their feet.
  int stars = 3;
  bool passed = false;
  int64_t kick_out = 0;  // Set when the run has ended.
};

// The pet dungeon for the dungeon runs: the day's entries and buys, a level's preparation, waves
// that come in turn (each sooner when the hall is cleared) and falling stars, the win and reward
// when the last wave falls, the loss when the level's time runs out, and sweeps of levels won. An
// ended run puts the player out after a short pause.
class PetDungeonRuns {
 public:
  explicit PetDungeonRuns(Server& server) : server_(server) {}

  void SendInfo(Player& player);
  void OnRequest(Player& player, const CSNewPetFbReq& request);
  void Enter(Player& player, int level);
  void Tick();
  void OnKill(Player& player, int monster_id);
  // The player left the level; before it was won, that loses it.
  void Leave(Player& player);
  void Forget(Player& player) { runs_.erase(&player); }

 private:
  int64_t Now() const;
  void Buy(Player& player);
  void Sweep(Player& player, int level);
  void Advance(Player& player, PetRun& run);
  void BringWave(PetRun& run);
  void Win(Player& player, PetRun& run);
  void Lose(Player& player, PetRun& run);
  void SendScene(Player& player, const PetRun& run);
  void Reward(Player& player, const PetRun& run, bool sweep);

  Server& server_;
  std::map<Player*, PetRun> runs_;
};

}  // namespace corvanth::practice
