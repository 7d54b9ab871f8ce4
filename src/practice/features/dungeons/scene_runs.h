#pragma once

#include <map>
#include <vector>

#include "practice/feature.h"
#include "practice/features/combat/combat.h"
#include "protocol/fuben.h"

namespace corvanth::practice {

// A run through waves of monsters in a private copy of a scene: each wave stands when the one
// before has fallen, and the run is won with the last. The owner says what the waves are and
// what a change tells the client.
struct WaveRun {
  int scene_id = 0;
  int key = 0;
  int64_t start = 0;
  int64_t kick_out = 0;  // Set when the run ends.
  int wave = 0;          // The wave standing, from 0.
  int variant = 0;       // The owner's kind of run.
  bool passed = false;
  int left = 0;  // Monsters of the standing wave still up.
  int killed_bosses = 0;
  int killed_monsters = 0;
};

// One monster of a wave: its id, where it stands, and whether it counts as a boss.
struct WaveMonster {
  int monster_id = 0;
  TilePos tile;
  bool boss = false;
};
using Wave = std::vector<WaveMonster>;

// The private runs of one owner, by player: entering, standing each wave, counting kills and
// putting the player out at the kick-out time.
class WaveRuns {
 public:
  explicit WaveRuns(Server& server) : server_(server) {}

  WaveRun* Find(Player& player);
  // Moves the player into a new copy of the scene; false when it is shut.
  WaveRun* Enter(Player& player, int scene_id, int variant);
  // Stands a wave of the run; the run's wave number is the caller's.
  void Stand(WaveRun& run, const Wave& wave);
  // Counts a kill in the player's run; true when it was one of the standing wave's monsters.
  bool CountKill(Player& player, const MonsterKill& kill, const Wave& wave);
  // Ends the run; the player goes out `linger` seconds later.
  void Finish(WaveRun& run, bool passed, int64_t linger);
  // Puts out the players whose kick-out time has come, and forgets their runs.
  void PutOutDue();
  void Forget(Player& player) { runs_.erase(&player); }
  std::vector<Player*> Players() const;
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

 private:
  Server& server_;
  std::map<Player*, WaveRun> runs_;
};

}  // namespace corvanth::practice
