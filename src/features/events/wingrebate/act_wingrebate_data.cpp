/*
 * Turns the mirrored totals and claim flags, together with the table's rows, into the list that
 * the window shows and the red dot counts. Nothing is cached, so each call reflects the latest
 * info.
 */
#include "features/events/wingrebate/act_wingrebate_data.h"

#include <algorithm>

#include "base/bit.h"
#include "base/maths.h"

namespace corvanth {

std::optional<bool> ActWingrebateData::RewardFlagData(int seq) const {
  // The range is checked before the bit is read: seq 3 reads bit 3, while -1 or kFlagBits gives
  // none.
  if (!info.Received() || seq < 0 || seq >= bit::kFlagBits) return std::nullopt;
  return HasBit(info->reward_flag, seq);
}

// Both marks must be met, and equality is enough: marks of 1000 and 500 are reached at totals 1000
// and 500, not at 5000 and 499.
WingRebateEntry ActWingrebateData::EntryOf(const WingRebateRow& row) const {
  return {
      .row = row,
      .reached = row.recharge_gold_num <= TotalRecharge() && row.consume_gold_num <= TotalConsume(),
      .claimed = RewardFlagData(row.seq).value_or(false)};
}

std::vector<WingRebateEntry> ActWingrebateData::GetWingTabData() const {
  std::vector<WingRebateEntry> entries;
  for (const WingRebateRow& row : table_->gold_reward) entries.push_back(EntryOf(row));
  // With seqs 0, 1, 2 and only 0 claimed, the order is 1, 2, 0.
  std::ranges::stable_sort(entries, [](const WingRebateEntry& a, const WingRebateEntry& b) {
    if (a.claimed != b.claimed) return !a.claimed;
    return a.row.seq < b.row.seq;
  });
  return entries;
}

// The same rows as the window lists, so that a dot always points at a row to claim.
int ActWingrebateData::GetRemindNum() const {
  if (!info.Received()) return 0;
  for (const WingRebateEntry& entry : GetWingTabData()) {
    if (entry.reached && !entry.claimed) return 1;
  }
  return 0;
}

}  // namespace corvanth
