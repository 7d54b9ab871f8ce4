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
  int wave = 0;  // Waves cleared.
  int stars = 3;
  int waves_come = 0;  // Waves whose monsters stand in the hall.
};

// The pet dungeon for the dungeon runs: the day's entries and buys, a level's preparation, waves
// and falling stars, the reward when the last wave falls, and sweeps of levels won.
class PetDungeonRuns {
 public:
  explicit PetDungeonRuns(Server& server) : server_(server) {}

  void SendInfo(Player& player);
  void OnRequest(Player& player, const CSNewPetFbReq& request);
  void Enter(Player& player, int level);
  void Tick();
  // The player left the level before it was won.
  void Leave(Player& player);
  void Forget(Player& player) { runs_.erase(&player); }

 private:
  int64_t Now() const;
  void Buy(Player& player);
  void Sweep(Player& player, int level);
  void Advance(Player& player, PetRun& run);
  void BringWaves(PetRun& run, int up_to);
  void SendScene(Player& player, const PetRun& run, bool finished);
  void Reward(Player& player, const PetRun& run, bool sweep);

  Server& server_;
  std::map<Player*, PetRun> runs_;
};

}  // namespace corvanth::practice
