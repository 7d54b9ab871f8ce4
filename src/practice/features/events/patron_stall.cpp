// The patron's stall of the cumulative top-up: five patron tokens buy one of two footprint trails,
// which the role then wears and everyone near it sees. The server takes the tokens, once per
// request; a request without them, or for a trail that is not on offer, is refused.

#include <array>

#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/place.h"
#include "practice/features/world/world.h"
#include "protocol/scene_view.h"
#include "protocol/server_activity.h"

namespace corvanth::practice {
namespace {

constexpr int kPatronToken = 33124;
constexpr int64_t kTokensPerTrail = 5;
constexpr int kVeteranTokens = 6;           // Enough for one trail, and one over.
constexpr std::array kTrails = {147, 133};  // By offer: the left one, then the right.

}  // namespace

class PatronStall : public Feature {
 public:
  explicit PatronStall(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{kPatronToken, kVeteranTokens}});
    On(&PatronStall::Exchange);
  }

 private:
  void Exchange(Player& player, const CSOpenGameExchangeReq& request) {
    if (request.index < 0 || request.index >= static_cast<int>(kTrails.size())) {
      return player.Refuse("That trail is not on offer.");
    }
    if (Use<Bag>().Held(player, kPatronToken) < kTokensPerTrail) {
      return player.Refuse("Five patron tokens buy a trail.");
    }
    if (!Use<Bag>().Take(player, kPatronToken, kTokensPerTrail)) return;
    RoleVo& vo = Use<Roles>().Vo(player);
    vo.appearance.footprint_effect_id = kTrails[static_cast<size_t>(request.index)];
    World::PlaceOf(player).Broadcast(
        SCRoleVisibleChange{.obj_id = World::ObjectOf(player).obj_id, .appearance = vo.appearance});
    player.Tell("The trail follows your steps.");
  }
};

REGISTER_FEATURE(PatronStall);

}  // namespace corvanth::practice
