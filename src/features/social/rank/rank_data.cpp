#include "features/social/rank/rank_data.h"

namespace corvanth {

void RankData::SetCrossRankData(int rank_type, const std::vector<CrossPersonRankItem>& list,
                                int64_t main_role_id) {
  std::vector<CrossRankEntry>& stored = cross_lists_[rank_type];
  stored.clear();
  my_cross_places_.erase(rank_type);
  for (const CrossPersonRankItem& item : list) {
    const int place = static_cast<int>(stored.size()) + 1;
    stored.push_back({.rank_index = place, .item = item});
    if (item.user_id == main_role_id) my_cross_places_[rank_type] = place;
  }
}

const std::vector<CrossRankEntry>& RankData::GetCrossRankData(int rank_type) const {
  static const std::vector<CrossRankEntry> kNone;
  const auto found = cross_lists_.find(rank_type);
  return found == cross_lists_.end() ? kNone : found->second;
}

std::optional<int> RankData::GetMyCrossRank(int rank_type) const {
  const auto found = my_cross_places_.find(rank_type);
  if (found == my_cross_places_.end()) return std::nullopt;
  return found->second;
}

}  // namespace corvanth
