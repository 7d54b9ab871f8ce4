#pragma once

#include <cstdint>
#include <vector>

#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/molong_table.h"
#include "protocol/common_struct.h"
#include "protocol/molong.h"

namespace corvanth {

// The stepping board: the state that the server pushes and the table's rules.
class MolongData {
 public:
  static constexpr int Grid_Count = 30;
  static constexpr int Step_DayCount = 5;

  Mirror<SCMolongInfo> info;  // MolongCtrl registers it.

  const MolongInfo& GetMolongInfo() const { return info->info; }
  // Null when no row has that grid.
  const MolongRewardRow* GetRewardByGrid(int grid) const;
  // The last grid's reward in the current lap, falling back to the first lap's.
  const MolongRewardRow* GetGrandReward() const;
  // The gold of the last step row at or below `step`; 0 when none is.
  int64_t GetAllConsumeByStep(int step) const;
  // The first grid past `position` that has a reward, the last grid's being the current lap's;
  // the sheet's first row when none is left. Null only for an empty sheet.
  const MolongRewardRow* GetNextRewardByGrid(int position) const;
  // The rows past the last grid's first are the later laps' grand rewards.
  int GetMolongRoundNum() const;
  bool IsFinished() const { return GetMolongInfo().curr_loop >= GetMolongRoundNum(); }

 private:
  Table<MolongTable> table_;
};

}  // namespace corvanth
