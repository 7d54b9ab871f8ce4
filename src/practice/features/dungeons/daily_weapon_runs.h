#pragma once

#include <functional>
#include <vector>

#include "base/geometry.h"
#include "practice/feature.h"
#include "practice/features/dungeons/guardian_runs.h"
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

// Runs of the weapon dungeon for the daily records: the level's guardian fought in a private copy
// of its arena, the scene record while it lasts, and the stars when the guardian falls in time.
class DailyWeaponRuns {
 public:
  // The guardian stands in the middle of the arena, the player arrives at its foot.
  static constexpr TilePos kGuardianTile{40, 28};
  static constexpr int64_t kRunSeconds = 300;

  explicit DailyWeaponRuns(Server& server) : guardians_(server) {}

  // A run won: the level and its stars, 1 to 3. The owner gives the reward and keeps the stars.
  std::function<void(Player&, const WeaponLevelRun&, int stars)> on_passed;

  // False, with the player told, when the level's arena cannot be reached.
  bool Enter(Player& player, const WeaponLevelRun& level);
  void OnKill(Player& player, int monster_id) { guardians_.OnKill(player, monster_id); }
  // Ends the player's run as if its guardian fell now.
  void PassNow(Player& player) { guardians_.Win(player); }
  void Tick() { guardians_.Tick(); }
  // The player left before the end: the run is lost.
  void Leave(Player& player) { guardians_.Leave(player); }
  void Forget(Player& player) { guardians_.Forget(player); }
  bool IsRunning(Player& player) const { return guardians_.IsRunning(player); }

  // The guardian of a level: deeper levels stand stronger ones.
  static int GuardianOf(int chapter, int level);
  // Stars for a pass in that many seconds; 0 past the slowest.
  static int StarsFor(const WeaponLevelRun& level, int64_t seconds);

 private:
  void End(Player& player, const WeaponLevelRun& level, int64_t time_out, bool passed, int seconds);
  static void SendScene(Player& player, int64_t time_out, bool finished, bool passed, int seconds);

  GuardianRuns guardians_;
};

}  // namespace corvanth::practice
