#include "practice/features/character/roles.h"
#include "practice/features/world/world.h"
#include "protocol/game_enum.h"
#include "protocol/mainui.h"

namespace corvanth::practice {
namespace {

// Whom a player's blows may hit. It is not saved: every visit starts in peace.
class AttackModes : public Feature {
 public:
  explicit AttackModes(Server& server) : Feature(server) { On(&AttackModes::OnSetMode); }

 private:
  void OnSetMode(Player& player, const CSSetAttackMode& request) {
    RoleVo& role = Use<Roles>().Vo(player);
    if (request.mode < GameEnum::ATTACK_MODE_PEACE ||
        request.mode > GameEnum::ATTACK_MODE_BANGPAI) {
      return player.Send(SCSetAttackMode{.result = AttackModeRefusal::kUnknownMode});
    }
    role.attack_mode = request.mode;
    World::PlaceOf(player).Broadcast(SCSetAttackMode{.result = GameEnum::SET_ATTACK_MODE_SUCC,
                                                     .attack_mode = role.attack_mode,
                                                     .obj_id = role.obj_id});
  }
};

}  // namespace

REGISTER_FEATURE(AttackModes);

}  // namespace corvanth::practice
