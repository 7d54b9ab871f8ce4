/*
 * Holds the player's latest gathering figures and the score ranking, and answers lookups in the
 * two crystal tables. A new message replaces the stored value whole. Positions count from 1 and go
 * through At, which gives null outside the rows; callers pass that on or turn it into 0 or an
 * empty optional. Prices come from the second table, the other table lookups use the first.
 */
#include "features/arenas/kuafu_shuijing/kuafu_shuijing_data.h"

#include <algorithm>

namespace corvanth {
namespace {

// The upper layer is the second row of the layers.
constexpr int kUpperLayerPosition = 2;

template <typename Row>
const Row* At(const std::vector<Row>& rows, int position) {
  // With three rows, position 1 gives rows[0], 3 gives rows[2], and 0 or 4 gives null. The pointer
  // leads into the vector itself, so a holder must not be kept across SetRankList.
  if (position < 1 || position > static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(position - 1)];
}

}  // namespace

void KuafuShuiJingData::SetRoleInfo(const SCCrossShuijingSelfActivityInfo& info) {
  role_info_ = {.cur_layer = info.layer,
                .gather_times = info.gather_times,
                .bind_gold = info.bind_gold,
                .score = info.score,
                .rank_pos = info.rank_pos,
                .rf_stone_list = info.rf_stone_list};
}

const CrossShuijingRankEntry* KuafuShuiJingData::GetShuiJingRank(int rank) const {
  // An entry's place in the list is its rank; nothing in the entry is compared.
  return At(rank_list_, rank);
}

const CrossShuiJingLayerRow* KuafuShuiJingData::GetLayerCfg(int position) const {
  return At(table_->layer, position);
}

int KuafuShuiJingData::GetMaxLayer() const {
  int highest = 0;
  // Every row is looked at, so the table need not be sorted by layer.
  for (const CrossShuiJingLayerRow& row : table_->layer) highest = std::max(highest, row.layer);
  return highest;
}

int KuafuShuiJingData::GetUpLayerScore(int layer) const {
  for (const CrossShuiJingLayerRow& row : table_->layer) {
    // This matches the row's own layer number, not its position as GetLayerCfg does; the first
    // match wins.
    if (row.layer == layer) return row.need_score;
  }
  return 0;
}

int KuafuShuiJingData::GetGatherTimes() const {
  const CrossShuiJingOtherRow* other = At(table_->other, 1);
  // This is the table's number of gathers, from which the follow panel subtracts those done.
  return other != nullptr ? other->gather_times : 0;
}

// The bands must follow one another upwards; the pointer moves at most one band per position, and
// stays on the last band rather than run past it.
std::vector<CrossShuiJingRankReward> KuafuShuiJingData::GetRankRewardInfo() const {
  const std::vector<CrossShuiJingScoreRewardRow>& bands = table_->score_reward;
  std::vector<CrossShuiJingRankReward> rewards;
  if (bands.empty()) return rewards;
  size_t band = 0;
  for (int position = 1; position <= bands.back().rank_high; ++position) {
    // With bands ending at 1, 3 and 10, position 1 takes the first band, 2 and 3 the second, and 4
    // to 10 the third, which makes ten entries.
    if (position > bands[band].rank_high && band + 1 < bands.size()) ++band;
    rewards.push_back({.reward_item = bands[band].reward_item1, .index = position});
  }
  return rewards;
}

std::optional<int> KuafuShuiJingData::GetBuyBuffCost() const {
  const CrossShuiJingOtherRow* other = At(second_->other, 1);
  // An empty result keeps a missing row apart from a price of 0.
  if (other == nullptr) return std::nullopt;
  return other->buy_buff_cost;
}

std::optional<int> KuafuShuiJingData::GetDirectEnterCost() const {
  const CrossShuiJingLayerRow* upper = At(second_->layer, kUpperLayerPosition);
  if (upper == nullptr) return std::nullopt;
  return upper->driect_enter_cost_gold;
}

}  // namespace corvanth
