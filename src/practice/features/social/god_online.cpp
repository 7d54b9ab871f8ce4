#include "protocol/god_online.h"
#include "practice/feature.h"
#include "practice/features/social/rank_roster.h"

namespace corvanth::practice {
namespace {

constexpr int kLeastLevel = 100;

}  // namespace

// When the player who leads the power ranking enters, every other role online of level 100 or
// more is told; a GM command tells the player who leads now.
class GodOnline : public Feature {
 public:
  explicit GodOnline(Server& server) : Feature(server) {
    OnGm("godonline", [this](Player& player, const GmArguments&) {
      player.Send(SCCapabilityRankTopInfo{TopId(), 1});
    });
  }

  void OnEnter(Player& player) override {
    if (TopId() != player.role.role_id) return;
    for (Player* other : server_.Players()) {
      if (other != &player && other->role.level >= kLeastLevel) {
        other->Send(SCCapabilityRankTopInfo{player.role.role_id, 1});
      }
    }
  }

 private:
  // Of the ranking's own roles and the players online, the one of the most power.
  int64_t TopId() const {
    int64_t top_id = 0;
    int64_t top_power = -1;
    for (const Ranker& ranker : Rankers()) {
      if (ranker.role_id == kFilteredRankerId || ranker.capability <= top_power) continue;
      top_id = ranker.role_id;
      top_power = ranker.capability;
    }
    for (const Player* player : server_.Players()) {
      if (player->role.capability <= top_power) continue;
      top_id = player->role.role_id;
      top_power = player->role.capability;
    }
    return top_id;
  }
};

REGISTER_FEATURE(GodOnline);

}  // namespace corvanth::practice
