#pragma once

#include <functional>
#include <map>
#include <vector>

#include "base/geometry.h"
#include "practice/feature.h"
#include "protocol/common_struct.h"

namespace corvanth::practice {

// One weapon level as a run needs it: where it is fought and how fast earns each star.
struct WeaponLevelRun {
  int chapter = 0;
  int level = 0;
  int scene_id = 0;
  int sec_3_star = 0;
  int sec_2_star = 0;
  int sec_1_star = 0;
  std::vector<ItemDataWrapper> reward;  // What a pass gives.
};

// Runs of the weapon dungeon for the daily records: a private copy of the level's scene with its
// guardian, the scene record while it lasts, and the stars when the guardian falls in time.
class DailyWeaponRuns {
 public:
  // The guardian stands in the middle of the arena, the player arrives at its foot.
  static constexpr TilePos kGuardianTile{40, 28};
  static constexpr int64_t kRunSeconds = 300;
  static constexpr int64_t kKickOutSeconds = 5;

  explicit DailyWeaponRuns(Server& server) : server_(server) {}

  // A run won: the level and its stars, 1 to 3. The owner gives the reward and keeps the stars.
  std::function<void(Player&, const WeaponLevelRun&, int stars)> on_passed;

  // False, with the player told, when the level's arena cannot be reached.
  bool Enter(Player& player, const WeaponLevelRun& level);
  void OnKill(Player& player, int monster_id);
  // Ends the player's run as if its guardian fell now.
  void PassNow(Player& player);
  void Tick();
  // The player left before the end: the run is lost.
  void Leave(Player& player);
  void Forget(Player& player) { runs_.erase(&player); }
  bool IsRunning(Player& player) const { return runs_.contains(&player); }

  // The guardian of a level: deeper levels stand stronger ones.
  static int GuardianOf(int chapter, int level);
  // Stars for a pass in that many seconds; 0 past the slowest.
  static int StarsFor(const WeaponLevelRun& level, int64_t seconds);

 private:
  struct Run {
    WeaponLevelRun level;
    int key = 0;
    int64_t start = 0;
    bool guardian_stands = false;
    int64_t kick_out = 0;  // Set when the run ends.
  };

  int64_t Now() const;
  void StandGuardian(Run& run);
  void Finish(Player& player, Run& run, bool passed);
  void SendScene(Player& player, const Run& run, bool finished, bool passed) const;

  Server& server_;
  std::map<Player*, Run> runs_;
};

}  // namespace corvanth::practice
