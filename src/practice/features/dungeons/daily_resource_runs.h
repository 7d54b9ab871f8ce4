#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "practice/feature.h"
#include "practice/features/dungeons/guardian_runs.h"
#include "protocol/daily_fb.h"
#include "protocol/fuben.h"
#include "protocol/scene_type.h"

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

  // The resource dungeons are played: waves come until their guardian falls.
  void Tick();
  // Brings the item dungeon's next wave at once; the last one waits for nothing.
  void NextWave(Player& player);
  void OnKill(Player& player, int monster_id) { guardians_.OnKill(player, monster_id); }
  void Leave(Player& player) { guardians_.Leave(player); }
  void Forget(Player& player);
  // Ends the player's resource dungeon as won, as if its guardian fell.
  void Win(Player& player) { guardians_.Win(player); }

  // A dungeon fought in a field of its own: where, by what rules, and the guardian who ends it.
  struct FieldKind {
    int scene_id = 0;
    SceneType scene_type = SceneType::Common;
    int guardian = 0;
  };

 private:
  // A field dungeon's record and when its next wave comes; 0 once the waves are done.
  struct FieldRun {
    SCFBSceneLogicInfo info;
    int64_t next_wave = 0;
  };

  // Whether the entry counts: a played dungeon counts only once its run has started.
  bool StartRun(Player& player, int kind);
  bool StartTower(Player& player, const std::vector<ItemDataWrapper>& drops);
  bool StartField(Player& player, const FieldKind& kind, const std::vector<ItemDataWrapper>& drops);
  static void AdvanceField(FieldRun& run, int64_t now);

  Server& server_;
  GuardianRuns guardians_{server_};
  std::map<Player*, SCTowerDefendInfo> towers_;
  std::map<Player*, FieldRun> fields_;
};

}  // namespace corvanth::practice
