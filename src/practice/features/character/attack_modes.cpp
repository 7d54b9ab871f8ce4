#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/world/world.h"
#include "protocol/game_enum.h"
#include "protocol/mainui.h"
#include "protocol/role.h"

namespace corvanth::practice {
namespace {

constexpr int kEvilPerKill = 10;
constexpr int kRedName = 1;  // The first of the client's red name colours.

// Whom a player's blows may hit, and the infamy of striking down a role in the open world. Neither
// is saved: every visit starts in peace and with a clean name.
class AttackModes : public Feature {
 public:
  explicit AttackModes(Server& server) : Feature(server) {
    On(&AttackModes::OnSetMode);
    scope_ += Use<Combat>().role_killed.Connect([this](Player& killer) {
      if (World::PlaceOf(killer).Config().scene_type != SceneType::Common) return;
      SetEvil(killer, Use<Roles>().Vo(killer).evil + kEvilPerKill);
    });
    OnGm("setevil", [this](Player& player, const GmArguments& words) {
      SetEvil(player, std::max(words.Int(0), 0));
    });
  }

 private:
  void SetEvil(Player& player, int evil) {
    RoleVo& role = Use<Roles>().Vo(player);
    role.evil = evil;
    player.Send(SCRoleEvilChange{evil});
    const int name_color = evil > 0 ? kRedName : 0;
    if (name_color == role.name_color) return;
    role.name_color = name_color;
    World::PlaceOf(player).Broadcast(
        SCRoleNameColorChange{World::ObjectOf(player).obj_id, name_color});
  }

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
