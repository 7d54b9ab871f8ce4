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

// Turns the dungeon records of the runtime into task-follow pages, one builder per scene type,
// and registers them with the runtime. Kinds whose records belong to later features (the team
// maze, the team experience waves, ghost catching, weddings, guild and daily realms) register
// their own builders with dungeon::RegisterTaskFollowBuilder, as the chaos war does.
class TaskFollowBuilders {
 public:
  explicit TaskFollowBuilders(const FuBenData& data);

  // Plugs every builder in, for as long as the scope lasts.
  void Register(FuBenCtrl& ctrl, Scope& scope) const;

  // The weapon dungeon levels are the daily dungeons' table, which answers here.
  Seam<std::optional<PeteqLevelStars>(int scene_id)> peteq_level_cfg{"peteq_level_cfg"};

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
  // Seconds left of the stay: the realm's logic redraws the page every frame, so it needs no
  // count-down of its own.
  TaskFollowPages GetFbDaBaoSceneTaskInfo() const;
  TaskFollowPages GetFarmhountingSceneTaskInfo() const;

 private:
  TaskFollowPages TowerPage(std::string_view waves, std::function<void()> next_wave) const;

  const FuBenData& data_;
};

}  // namespace corvanth
