#pragma once

#include <cstdint>
#include <map>

#include "practice/feature.h"
#include "practice/features/dungeons/guardian_runs.h"
#include "protocol/daily_fb.h"
#include "protocol/fuben.h"

namespace corvanth::practice {

// The resource dungeons (experience, coin, items) for the daily dungeons: the day's free
// entries, entries bought for gold within the VIP allowance, and the best times on record.
class DailyResourceRuns {
 public:
  explicit DailyResourceRuns(Server& server) : server_(server) {}

  void SendInfo(Player& player);
  // An entry of FBCT_DAILY_FB: param_1 the kind, param_2 1 to buy the entry first.
  void Enter(Player& player, const CSEnterFB& request);
  // A new day starts every count afresh.
  void StartDay(Player& player);

  // The item dungeon is played: its tower is held against waves until its warden falls.
  void Tick();
  // Brings the item dungeon's next wave at once; the last one waits for nothing.
  void NextWave(Player& player);
  void OnKill(Player& player, int monster_id) { guardians_.OnKill(player, monster_id); }
  void Leave(Player& player) { guardians_.Leave(player); }
  void Forget(Player& player);
  // Ends the item dungeon's run as won, as if its warden fell.
  void Win(Player& player) { guardians_.Win(player); }

 private:
  // Whether the entry counts: the item dungeon counts only once its run has started.
  bool StartRun(Player& player, int kind);

  Server& server_;
  GuardianRuns guardians_{server_};
  std::map<Player*, SCTowerDefendInfo> towers_;
};

}  // namespace corvanth::practice
