#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/seam.h"
#include "base/token.h"
#include "features/dungeons/runtime/task_follow_pages.h"
#include "protocol/common_struct.h"

namespace corvanth {

class FuBenCtrl;
class FuBenData;

// The weapon dungeon's star times of one level, in seconds of pass time.
struct PeteqLevelStars {
  int sec_3_star = 0;
  int sec_2_star = 0;
};

// Where the chaos war's score stands against its reward rows: the next row to reach and the
// highest threshold of all.
struct ChaosWarScoreStep {
  int score = 0;  // The next row's threshold.
  std::vector<ItemDataWrapper> reward_item;
  int64_t reward_gold_bind = 0;
  int64_t reward_honour = 0;
  int max_score = 0;
};

// Turns the dungeon records of the runtime into task-follow pages, one builder per scene type,
// and registers them with the runtime. Kinds whose records belong to later features (the team
// maze, the team experience waves, ghost catching, weddings, guild and daily realms) register
// their own builders with FuBenCtrl::RegisterTaskFollowBuilder.
class TaskFollowBuilders {
 public:
  explicit TaskFollowBuilders(const FuBenData& data);

  // Plugs every builder in, for as long as the scope lasts.
  void Register(FuBenCtrl& ctrl, Scope& scope) const;

  // The weapon dungeon levels are the daily dungeons' table, which answers here.
  Seam<std::optional<PeteqLevelStars>(int scene_id)> peteq_level_cfg{"peteq_level_cfg"};
  // The chaos war's score table is the event's; without it the page shows no reward line.
  Seam<std::optional<ChaosWarScoreStep>(int self_score)> chaos_war_score_step{
      "chaos_war_score_step"};

  TaskFollowPages GetStoryFbSceneTaskInfo() const;
  TaskFollowPages GetExpFbSceneTaskInfo() const;
  TaskFollowPages GetCoinFbSceneTaskInfo() const;
  TaskFollowPages GetYsjtTeamFbSceneTaskInfo() const;
  TaskFollowPages GetTowerDefendTaskInfo() const;
  // The team tower's page: no scene type shows it, and the team tower's own feature gives its
  // wave total.
  TaskFollowPages GetTeamTowerDefendTaskInfo(int wave_total) const;
  // Only the team's leader calls the next wave; anyone else is told so.
  static void OnTeamTowerDefendNextWave();
  TaskFollowPages GetPeteqFbSceneTaskInfo(int scene_id) const;
  TaskFollowPages GetEquipFbSceneTaskInfo() const;
  TaskFollowPages GetChaoswarSceneTaskInfo() const;
  // Seconds left of the stay: the realm's logic redraws the page every frame, so it needs no
  // count-down of its own.
  TaskFollowPages GetFbDaBaoSceneTaskInfo() const;
  TaskFollowPages GetFarmhountingSceneTaskInfo() const;

  // A chaos war player's name as a column of a rank line: shown as it is, whatever marks it holds.
  static std::string RankName(std::string_view name);

 private:
  TaskFollowPages TowerPage(std::string_view waves, std::function<void()> next_wave) const;

  const FuBenData& data_;
};

}  // namespace corvanth
