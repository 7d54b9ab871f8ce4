#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/token.h"
#include "features/dungeons/runtime/task_follow_pages.h"
#include "protocol/common_struct.h"

namespace corvanth {

class FuBenData;

// Turns the generic records of the runtime into task-follow pages, one builder per scene type.
// A kind that keeps a record of its own (tower defence, the daily runs, the pasture, the chaos
// war) registers its own builder with dungeon::RegisterTaskFollowBuilder.
class TaskFollowBuilders {
 public:
  explicit TaskFollowBuilders(const FuBenData& data);

  // Plugs every builder in, for as long as the scope lasts.
  void Register(Scope& scope) const;

  TaskFollowPages GetStoryFbSceneTaskInfo() const;
  TaskFollowPages GetExpFbSceneTaskInfo() const;
  TaskFollowPages GetCoinFbSceneTaskInfo() const;
  TaskFollowPages GetYsjtTeamFbSceneTaskInfo() const;
  TaskFollowPages GetMgxfTeamFbSceneTaskInfo() const;
  // The wave's time left, the progress through the waves and the wave's two rewards: the
  // opener's and the assist's.
  TaskFollowPages GetWujinjitanSceneTaskInfo() const;
  // Seconds left of the stay: the realm's logic redraws the page every frame, so it needs no
  // count-down of its own.
  TaskFollowPages GetFbDaBaoSceneTaskInfo() const;

 private:
  const FuBenData& data_;
};

}  // namespace corvanth
