#include "protocol/god_online.h"
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "practice/feature.h"
#include "practice/features/social/rank_roster.h"

namespace corvanth::practice {
namespace {

constexpr int kLeastLevel = 100;

}  // namespace

// When the player who leads the power ranking enters, every other role online of level 100 or
// more is told. A GM command tells of the player at a place of the ranking (the leader by
// default), so that the badges of the lower places can be seen too.
class GodOnline : public Feature {
 public:
  explicit GodOnline(Server& server) : Feature(server) {
    OnGm("godonline", [this](Player& player, const GmArguments& arguments) {
      const int place = std::max(arguments.Int(0, 1), 1);
      const std::vector<int64_t> ranking = Ranking();
      if (ranking.empty()) return;
      const size_t at = std::min(static_cast<size_t>(place), ranking.size()) - 1;
      player.Send(SCCapabilityRankTopInfo{ranking[at], static_cast<int>(at) + 1});
    });
  }

  void OnEnter(Player& player) override {
    const std::vector<int64_t> ranking = Ranking();
    if (ranking.empty() || ranking.front() != player.role.role_id) return;
    for (Player* other : server_.Players()) {
      if (other != &player && other->role.level >= kLeastLevel) {
        other->Send(SCCapabilityRankTopInfo{player.role.role_id, 1});
      }
    }
  }

 private:
  // The ranking's own roles and the players online, by power, the most first.
  std::vector<int64_t> Ranking() const {
    std::vector<std::pair<int64_t, int64_t>> by_power;  // Power, role id.
    for (const Ranker& ranker : Rankers()) {
      if (ranker.role_id != kFilteredRankerId)
        by_power.emplace_back(ranker.capability, ranker.role_id);
    }
    for (const Player* player : server_.Players()) {
      by_power.emplace_back(player->role.capability, player->role.role_id);
    }
    std::ranges::stable_sort(by_power, std::greater{}, &std::pair<int64_t, int64_t>::first);
    std::vector<int64_t> ids;
    for (const auto& [power, role_id] : by_power) ids.push_back(role_id);
    return ids;
  }
};

REGISTER_FEATURE(GodOnline);

}  // namespace corvanth::practice
