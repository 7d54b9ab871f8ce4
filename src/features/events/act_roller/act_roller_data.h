#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/lucky_roll_table.h"
#include "protocol/act_roller.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The lucky roll: the server's last word on the pool and the winners, and the wheel's rows.
class ActRollerData : public Singleton<ActRollerData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ActRollerData]:Attempt to create singleton twice!";

  static constexpr int kTenRolls = 10;

  Mirror<SCLuckyRollActivityInfo> roller_info;

  const SCLuckyRollActivityInfo& GetRollerInfo() const { return *roller_info; }
  // Newest first.
  std::vector<LuckyRollWinner> GetWinnerInfo() const;
  // None when the sheet has no row.
  std::optional<LuckyRollOtherRow> GetOtherCfg() const;
  // The gold of one roll, or of ten; 0 without a row.
  int64_t GetRollCost(bool ten) const;
  const std::vector<LuckyRollCellRow>& GetLuckyRollCfg() const { return table_->lucky_roll; }
  int GetRollerItemLen() const { return static_cast<int>(table_->lucky_roll.size()); }
  // The wheel position (from 0) of the cell with that seq; none for a seq that no cell has.
  std::optional<int> PositionOfSeq(int seq) const;

 private:
  Table<LuckyRollTable> table_;
};

}  // namespace corvanth
