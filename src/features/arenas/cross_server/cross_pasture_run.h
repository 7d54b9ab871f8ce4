#pragma once

#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/base_controller.h"
#include "protocol/fuben.h"

namespace corvanth {

// The cross-server pasture: the player's score and the scoring chances left, which its
// task-follow page shows beside the count-down to the activity's next turn.
class CrossPastureRun : public BaseController {
 public:
  CrossPastureRun();

  const SCCrossPasturePlayerInfo& Record() const { return info_; }
  TaskFollowPages Page() const;

 private:
  void OnCrossPasturePlayerInfo(const SCCrossPasturePlayerInfo& msg);

  SCCrossPasturePlayerInfo info_;
};

}  // namespace corvanth
