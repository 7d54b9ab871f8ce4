#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/tables/reward_items.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The two recharge gifts' tiers, which the client lists and the practice server grants and pays.

namespace corvanth {

// A tier of either recharge gift: its period's last open day, its flag bit and its reward. The
// recharge gift asks for a top-up total (`chongzhi_edu`), the single-recharge rebate for one
// top-up of an amount (`need_chongzhi_num`).
struct RechargeGiftRow {
  int opengame_day = 0;
  int seq = 0;
  int64_t chongzhi_edu = 0;
  int64_t need_chongzhi_num = 0;
  // One item record or a list of them: read RewardItems().
  Json reward_item;
  FIELDS(opengame_day, seq, chongzhi_edu, need_chongzhi_num, reward_item)

  // The reward's items, a lone record as a list of one.
  std::vector<ItemDataWrapper> RewardItems() const {
    Result<std::vector<ItemDataWrapper>> items = ReadRewardItems(reward_item);
    return items ? std::move(*items) : std::vector<ItemDataWrapper>{};
  }
  // A reward that is neither a record nor a list of them leaves the row out.
  Result<> AfterRead() const {
    const Result<std::vector<ItemDataWrapper>> items = ReadRewardItems(reward_item);
    if (!items) return Fail("reward_item: %s", items.Message());
    return {};
  }
};

struct RechargeGiftTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<RechargeGiftRow> recharge_get_gift;
  std::vector<RechargeGiftRow> danbi_chonghzi2;
  FIELDS(recharge_get_gift, danbi_chonghzi2)
};

// The tiers of the current period: from the first row whose period has not ended, the rows of
// that period up to the first row of another.
inline std::vector<RechargeGiftRow> RowsOfPeriod(const std::vector<RechargeGiftRow>& sheet,
                                                 int open_day) {
  std::vector<RechargeGiftRow> rows;
  const auto first = std::ranges::find_if(
      sheet, [open_day](const RechargeGiftRow& row) { return row.opengame_day >= open_day; });
  for (auto row = first; row != sheet.end() && row->opengame_day == first->opengame_day; ++row) {
    rows.push_back(*row);
  }
  return rows;
}

}  // namespace corvanth
