#include "features/events/lucky_buy/lucky_buy_data.h"

#include <algorithm>

namespace corvanth {

void LuckyBuyData::SetLuckyShoppingInfo(const LuckyShoppingInfo& info) {
  old_count_ = record_count_;
  buy_times_ = info.buy_times;
  buy_total_times_ = info.buy_total_times;
  record_count_ = info.record_count;
  buy_record_list_ = info.buy_record_list;
  lcuky_winner_list_ = info.lcuky_winner_list;
  // A count back at 0 starts a new round: the records of the old one go, and one more with them.
  if (record_count_ != 0) return;
  const auto dropped = std::min(buy_record_list_.size(), static_cast<size_t>(old_count_) + 1);
  buy_record_list_.erase(buy_record_list_.begin(),
                         buy_record_list_.begin() + static_cast<ptrdiff_t>(dropped));
}

void LuckyBuyData::SetLuckyShoppingResult(const LuckyShoppingResult& result) {
  reward_index_ = result.reward_index;
}

// The lucky roll of the random activities' table, the sheet the lucky wheel also turns.
std::vector<LuckyRollRow> LuckyBuyData::GetLuckyBuyData() const {
  std::vector<LuckyRollRow> rows;
  for (const LuckyRollCellRow& cell : roll_table_->lucky_roll) {
    rows.push_back({.seq = cell.seq, .reward_item = cell.reward_item});
  }
  return rows;
}

std::vector<LuckyShoppingRecord> LuckyBuyData::GetBuyRecordList() const {
  std::vector<LuckyShoppingRecord> records = buy_record_list_;
  std::ranges::stable_sort(records, std::less{}, &LuckyShoppingRecord::timestamp);
  return records;
}

std::vector<LuckyShoppingRecord> LuckyBuyData::GetLuckyWinnerList() const {
  std::vector<LuckyShoppingRecord> records = lcuky_winner_list_;
  std::ranges::stable_sort(records, std::greater{}, &LuckyShoppingRecord::timestamp);
  return records;
}

const std::map<int, ItemDataWrapper>& LuckyBuyData::GetPlayTenRewardList() {
  for (const LuckyRollRow& row : GetLuckyBuyData()) {
    for (size_t k = 0; k < reward_index_.size(); ++k) {
      if (reward_index_[k].index == row.seq) reward_list_[static_cast<int>(k)] = row.reward_item;
    }
  }
  return reward_list_;
}

}  // namespace corvanth
