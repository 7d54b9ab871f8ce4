#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/multi_challenge_table.h"
#include "protocol/common_struct.h"
#include "protocol/team_climb_tower.h"

namespace corvanth {

// The climbing tower for teams: the run the server reports, and the layer rows of the tower.
class TeamClimbTowerData : public Singleton<TeamClimbTowerData> {
 public:
  Mirror<SCMultiChallengeInfo> info;

  // The row of a layer, or none.
  const MultiChallengeLayerRow* LayerRow(int layer) const;
  const std::vector<MultiChallengeLayerRow>& Layers() const { return table_->levelcfg; }
  // "Name ×2, Name ×1", or a dash for nothing.
  static std::string RewardLine(const std::vector<ItemDataWrapper>& items);
  // Seconds until the run ends, rounded up; 0 once it has, or for a run without an end.
  static int SecondsLeft(const SCMultiChallengeInfo& run);

 private:
  Table<MultiChallengeTable> table_;
};

}  // namespace corvanth
