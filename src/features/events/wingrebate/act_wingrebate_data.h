#pragma once

#include <cstdint>
#include <vector>

#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/wing_rebate_table.h"
#include "protocol/common_struct.h"
#include "protocol/yuanbao_rebate.h"

namespace corvanth {

// A row as the window lists it.
struct WingRebateEntry {
  WingRebateRow row;
  bool reached = false;
  bool claimed = false;
};

// The yuanbao rebate: the totals and claims that the server last told, and the rows.
class ActWingrebateData {
 public:
  Mirror<SCRAYuanBaoFanHuanInfo> info;  // ActWingrebateCtrl registers it.

  int64_t TotalRecharge() const { return info->total_recharge_num; }
  int64_t TotalConsume() const { return info->total_consume_num; }
  // Whether the row with that seq is claimed; none before the server's first word, or for a seq
  // that names no flag.
  std::optional<bool> RewardFlagData(int seq) const;
  // Unclaimed rows first, each group by seq.
  std::vector<WingRebateEntry> GetWingTabData() const;
  // 1 while a listed row may be claimed; 0 before the server's first word.
  int GetRemindNum() const;

 private:
  WingRebateEntry EntryOf(const WingRebateRow& row) const;

  Table<WingRebateTable> table_;
};

}  // namespace corvanth
