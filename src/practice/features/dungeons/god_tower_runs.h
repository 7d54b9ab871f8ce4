#pragma once

#include <map>
#include <vector>

#include "practice/feature.h"
#include "protocol/fuben.h"
#include "protocol/role.h"

namespace corvanth::practice {

// The god-slaying tower for the dungeon runs: the record of floors passed and their stars, two
// climbs a day, and a climb in a private copy of the tower: a floor's preparation, its thralls,
// then its gods, stars that fall with time, and tower spirit for a floor won. A climb goes on to
// the floor above after a short wait, for a few floors, until a floor is lost or the top is won.
class GodTowerRuns {
 public:
  explicit GodTowerRuns(Server& server);

  void SendInfo(Player& player);
  void OnCommonOperate(Player& player, const CSReqCommonOpreate& request);
  void Enter(Player& player);
  void Tick();
  void OnKill(Player& player, int monster_id);
  // Clears the floor that the player stands on, as though its gods had fallen.
  void Clear(Player& player);
  // Leaves only that many seconds on the clock of the floor being fought, as though the rest had
  // gone by; a clock already shorter keeps its time.
  void ShortenClock(Player& player, int seconds_left);
  // A floor left while it is fought loses the climb; the result says so before it is forgotten.
  void Leave(Player& player);
  void Forget(Player& player) { runs_.erase(&player); }

 private:
  struct Run {
    int floor = 0;  // From 0.
    int key = 0;
    int64_t start = 0;
    int thralls_left = 0;
    int gods_left = 0;
    int gods_slain = 0;
    bool spawned = false;
    bool gods_up = false;
    int64_t kick_out = 0;    // Set when the climb ends.
    int64_t next_floor = 0;  // Set when a floor is won and the one above follows.
    int floors_won = 0;      // In this climb.
    int stars = 3;
    std::vector<int> monsters;  // The object ids of what the floor called up.
  };

  int64_t Now() const;
  int64_t PrepareEnd(const Run& run) const;
  int StarsAt(const Run& run) const;
  int64_t NextStarFall(const Run& run) const;
  void SpawnThralls(Run& run);
  void SpawnGods(Player& player, Run& run);
  void Spawn(Run& run, int monster_id, TilePos tile);
  // Takes away what still stands of the run's floor.
  void ClearMonsters(const Run& run);
  void Finish(Player& player, Run& run, bool passed);
  // Starts the run's next floor where the player stands.
  void StartFloor(Player& player, Run& run, int floor);
  // One tick of a floor that is still being fought.
  void Advance(Player& player, Run& run);
  void SendFloor(Player& player, const Run& run, bool show_boss_skill = false);

  Server& server_;
  std::map<Player*, Run> runs_;
};

}  // namespace corvanth::practice
