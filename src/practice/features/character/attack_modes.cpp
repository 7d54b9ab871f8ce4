#include <algorithm>
#include <map>

#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/world/world.h"
#include "protocol/game_enum.h"
#include "protocol/mainui.h"
#include "protocol/role.h"
#include "protocol/society.h"

namespace corvanth::practice {
namespace {

constexpr int kEvilPerKill = 10;
// The colours of a name: white, then three shades of red for ever more killing.
constexpr int kWhiteName = 0;
constexpr int kReddestName = 3;
// How long a killer's name stays red after the last kill.
constexpr double kRedNameSeconds = 120;

constexpr size_t kMostEnemies = 20;

// Who last struck the player down, the latest first.
struct EnemyState {
  static constexpr std::string_view kSaveName = "enemies";
  std::vector<EnemyInfo> enemies;
  FIELDS(enemies)

  void Init(Role& role) {
    if (role.is_veteran) enemies = {{8'300'001, "Grimwald"}, {8'300'002, "Vexa"}};
  }
};

// Whom a player's blows may hit, and what comes of striking players down: the killer gains
// infamy and its name turns red, and the fallen remember the killer as an enemy. Neither the mode
// nor the infamy is saved: every visit starts in peace and with a clean name.
class AttackModes : public Feature {
 public:
  explicit AttackModes(Server& server) : Feature(server) {
    On(&AttackModes::OnSetMode);
    scope_ += Use<Combat>().role_killed.Connect([this](Player& killer, WorldObject&) {
      if (!IsOpenField(killer)) return;
      SetEvil(killer, Use<Roles>().Vo(killer).evil + kEvilPerKill);
      Redden(killer);
    });
    OnGm("setevil", [this](Player& player, const GmArguments& words) {
      const int evil = std::max(words.Int(0), 0);
      SetEvil(player, evil);
      SetNameColor(player, evil > 0 ? std::max(Use<Roles>().Vo(player).name_color, 1) : kWhiteName);
    });
    scope_ += Use<Combat>().player_died.Connect([this](Player& fallen, WorldObject* killer) {
      if (IsOpenField(fallen)) RememberEnemy(fallen, killer);
    });
  }

  void OnEnter(Player& player) override { SendEnemies(player); }

 private:
  // Arenas, battles and dungeons are fought by their own rules: only a kill out in the world counts
  // against the killer.
  static bool IsOpenField(Player& player) {
    return World::PlaceOf(player).Config().scene_type == SceneType::Common;
  }

  void SetEvil(Player& player, int evil) {
    Use<Roles>().Vo(player).evil = evil;
    player.Send(SCRoleEvilChange{evil});
  }

  // Each role struck down reddens the killer's name a shade, until it fades back to white.
  void Redden(Player& killer) {
    RoleVo& role = Use<Roles>().Vo(killer);
    SetNameColor(killer, std::min(role.name_color + 1, kReddestName));
    white_again_at_[role.role_id] = server_.Now() + kRedNameSeconds;
  }

  void RememberEnemy(Player& fallen, WorldObject* killer) {
    if (!killer) return;
    const RoleVo* role = killer->player ? &Use<Roles>().Vo(*killer->player) : killer->As<RoleVo>();
    if (!role || role->role_id == fallen.role.role_id) return;
    std::vector<EnemyInfo>& enemies = fallen.State<EnemyState>().enemies;
    std::erase_if(enemies, [&](const EnemyInfo& enemy) { return enemy.user_id == role->role_id; });
    enemies.insert(enemies.begin(), {role->role_id, role->role_name});
    if (enemies.size() > kMostEnemies) enemies.resize(kMostEnemies);
    SendEnemies(fallen);
  }

  static void SendEnemies(Player& player) {
    player.Send(SCEnemyListAck{player.State<EnemyState>().enemies});
  }

  void SetNameColor(Player& player, int name_color) {
    RoleVo& role = Use<Roles>().Vo(player);
    role.name_color = name_color;
    World::PlaceOf(player).Broadcast(
        SCRoleNameColorChange{.obj_id = role.obj_id, .name_color = name_color});
  }

  void OnTick(double) override {
    std::erase_if(white_again_at_, [this](const auto& entry) {
      if (server_.Now() < entry.second) return false;
      if (Player* player = server_.FindPlayer(entry.first)) SetNameColor(*player, kWhiteName);
      return true;
    });
  }

  std::map<int64_t, double> white_again_at_;  // By role id.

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
