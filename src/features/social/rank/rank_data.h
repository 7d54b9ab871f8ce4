#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "protocol/rank.h"

namespace corvanth {

// A line of a stored ranking with its place, counted from 1.
struct CrossRankEntry {
  int rank_index = 0;
  CrossPersonRankItem item;
};

// The rankings last heard, by type, with the main role's place on each.
class RankData : public Singleton<RankData> {
 public:
  // Replaces the list of that type; the main role's place follows its role id.
  void SetCrossRankData(int rank_type, const std::vector<CrossPersonRankItem>& list,
                        int64_t main_role_id);
  // Empty, never absent, for a type not heard yet.
  const std::vector<CrossRankEntry>& GetCrossRankData(int rank_type) const;
  std::optional<int> GetMyCrossRank(int rank_type) const;

 private:
  std::map<int, std::vector<CrossRankEntry>> cross_lists_;
  std::map<int, int> my_cross_places_;
};

}  // namespace corvanth
