#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "protocol/act_roller.h"
#include "protocol/common_struct.h"

namespace corvanth {

// A cell of the lucky wheel, in wheel order.
struct LuckyRollCellRow {
  int seq = 0;          // From 0; the roll result names the cell by it.
  int reward_type = 0;  // A LuckyRollRewardType.
  ItemDataWrapper reward_item;
  int gold_percent = 0;  // The pool's share that a gold cell pays.
  FIELDS(seq, reward_type, reward_item, gold_percent)
};

// The random activities' shared row of single values, as far as the lucky roll reads it.
struct LuckyRollOtherRow {
  int64_t lucky_roll_unit_roll_consume_gold = 0;  // One roll; ten cost ten times as much.
  int lucky_roll_extra_reward_need_times = 0;
  FIELDS(lucky_roll_unit_roll_consume_gold, lucky_roll_extra_reward_need_times)
};

struct LuckyRollTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<LuckyRollCellRow> lucky_roll;
  std::vector<LuckyRollOtherRow> other;
  FIELDS(lucky_roll, other)
};

// The lucky roll: the server's last word on the pool and the winners, and the wheel's rows.
class ActRollerData : public Singleton<ActRollerData> {
 public:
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
