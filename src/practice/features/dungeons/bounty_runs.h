#pragma once

#include "practice/features/dungeons/scene_runs.h"

namespace corvanth::practice {

// The bounty dungeons, the healing task dungeon and the demons dungeon: a wave of monsters and
// then the bosses, the counts after every kill, and the result. The demons dungeon comes in
// levels, each of which teaches a passive skill when first won.
class BountyRuns {
 public:
  explicit BountyRuns(Server& server);

  void SendInfo(Player& player);
  // Into the dungeon of that scene type; `level` counts only in the demons dungeon.
  void Enter(Player& player, int scene_type, int level);
  void Tick();
  void Forget(Player& player) { runs_.Forget(player); }

 private:
  void OnKill(Player& player, const MonsterKill& kill);
  void Send(Player& player, const WaveRun& run);
  void Finish(Player& player, WaveRun& run, bool passed);

  Server& server_;
  WaveRuns runs_;
  Scope scope_;
};

}  // namespace corvanth::practice
