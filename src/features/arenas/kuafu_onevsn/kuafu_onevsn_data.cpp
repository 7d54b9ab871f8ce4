/*
 * Keeps the lobby's state and hands out the contest's tables, with the one-against-N rewards and
 * the top ten put in order for display. The rewards are sorted once, on construction, while the
 * ranking is sorted on each read.
 */
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_data.h"

#include <algorithm>

namespace corvanth {
namespace {

constexpr int kRoundShift = 32;

}  // namespace

// `by_most_` is a copy, so sorting leaves the table alone; it can be filled from `table_` because
// that member is declared first. Rows with an equal N keep the table's order.
KuafuOneVsNData::KuafuOneVsNData() : by_most_(table_->for1vn_reward) {
  std::stable_sort(
      by_most_.begin(), by_most_.end(),
      [](const Cross1vNRewardRow& a, const Cross1vNRewardRow& b) { return a.max1vN > b.max1vN; });
}

std::vector<Cross1vNRankEntry> KuafuOneVsNData::GetRankData() const {
  std::vector<Cross1vNRankEntry> sorted = rank_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Cross1vNRankEntry& a, const Cross1vNRankEntry& b) {
                     // The round fills the high bits, so a higher round wins whatever the low bits
                     // hold; these only part entries of the same round.
                     return a.rank_value > b.rank_value;
                   });
  return sorted;
}

const std::vector<Cross1vNRankRewardRow>& KuafuOneVsNData::GetRankRewardCfg() const {
  return table_->rank_reward;
}

const Cross1vNOtherRow& KuafuOneVsNData::GetOtherCfg() const { return table_->other; }

const Cross1vNOpenTimeRow& KuafuOneVsNData::Get1VNOpenTimeCfg() const {
  return table_->activity_open_time;
}

// The round sits in the high half; a negative value has no round.
int KuafuOneVsNData::RoundVersus(int64_t rank_value) {
  const int64_t round = rank_value >> kRoundShift;
  // Round 6 reads index 5 and gives 8, and round 8 gives 32. Rounds 0 and 9 and negative ones fall
  // back to 1, which also keeps the index inside the table.
  if (round < 1 || round > static_cast<int64_t>(kRoundTable.size())) return 1;
  return kRoundTable[static_cast<size_t>(round - 1)];
}

}  // namespace corvanth
