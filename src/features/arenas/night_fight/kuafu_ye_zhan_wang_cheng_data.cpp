/*
 * Answers lookups on the last messages and matches the player's places with the reward table. Ids
 * are looked up with find, so asking about an unknown one adds no entry.
 */
#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_data.h"

namespace corvanth {
namespace {

constexpr int kRedSide = 1;

}  // namespace

std::optional<int> KuafuYeZhanWangChengData::GetScoreByObjId(int obj_id) const {
  const auto found = score_info_list_.find(obj_id);
  if (found == score_info_list_.end()) return std::nullopt;
  return found->second;
}

bool KuafuYeZhanWangChengData::GetIsRedByObjId(int obj_id) const {
  const auto found = redside_list_info_.red_side_list.find(obj_id);
  return found != redside_list_info_.red_side_list.end() && found->second == kRedSide;
}

const std::vector<ItemDataWrapper>* KuafuYeZhanWangChengData::GetJieMianReward() const {
  if (table_->other.empty()) return nullptr;
  return &table_->other.front().reward_item;
}

const std::vector<NightFightRewardRow>& KuafuYeZhanWangChengData::GetRankReward() const {
  return table_->reward;
}

std::vector<NightFightEarnedReward> KuafuYeZhanWangChengData::GetAllRankReward() const {
  std::vector<NightFightEarnedReward> earned;
  for (size_t k = 0; k < reward_list_.size(); ++k) {
    const int place = reward_list_[k];
    // A negative place earns nothing, yet its turn still counts: places -1 and 4 give rewards for
    // turn 2 only, if a band holds 4.
    if (place < 0) continue;
    for (const NightFightRewardRow& row : table_->reward) {
      // The search goes on after a match, so overlapping bands all pay.
      if (row.min_rank <= place && place <= row.max_rank) {
        earned.push_back({.row = row, .turn = static_cast<int>(k) + 1});
      }
    }
  }
  return earned;
}

}  // namespace corvanth
