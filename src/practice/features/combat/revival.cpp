/*
 * Brings dead players back on request and heals the living ones on a clock shared by all. The two
 * do not overlap: the healing passes over anyone at 0 hp, so the dead return only through
 * OnReAlive, which in turn ignores the living.
 */
#include "framework/tables/global_config_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/inventory/bag.h"

namespace corvanth::practice {
namespace {

constexpr double kSecondWindSeconds = 4;
constexpr double kRestBeforeHealing = 6;
constexpr double kHealInterval = 2;
constexpr int64_t kHealsToWhole = 5;

// Players get up again, and heal while they are left in peace.
class Revival : public Feature {
 public:
  explicit Revival(Server& server) : Feature(server), combat_(Use<Combat>()) {
    Use<Bag>().AddVeteranKit({{26900, 20}});
    On(&Revival::OnReAlive);
    // "hurtme" kills; "hurtme:500" takes that much.
    OnGm("hurtme", [this](Player& player, const GmArguments& words) {
      const int64_t damage = words.Int64(0, Use<Roles>().Vo(player).max_hp);
      // Without a number the damage is the full max_hp; a negative one counts as 0. No attacker is
      // named.
      combat_.Hurt(World::PlaceOf(player), nullptr, World::ObjectOf(player),
                   std::max<int64_t>(damage, 0));
    });
  }

  void OnTick(double) override {
    if (server_.Now() < next_heal_time_) return;
    next_heal_time_ = server_.Now() + kHealInterval;
    for (Player* player : server_.Players()) {
      const RoleVo& vo = Use<Roles>().Vo(*player);
      if (vo.hp <= 0 || vo.hp == vo.max_hp) continue;
      if (combat_.SecondsAtPeace(World::ObjectOf(*player)) < kRestBeforeHealing) continue;
      // Whole-number division: a max_hp of 1003 gives 200 a time, so five heals from near 0 fall
      // just short and a sixth is needed.
      Use<Roles>().Heal(*player, vo.max_hp / kHealsToWhole);
    }
  }

 private:
  void OnReAlive(Player& player, const CSRoleReAliveReq& request) {
    Place& place = World::PlaceOf(player);
    WorldObject& self = World::ObjectOf(player);
    if (combat_.IsAlive(self)) return;
    TilePos tile = place.FreeTileNear(place.Config().entry_point);
    if (request.realive_type == REALIVE_TYPE::HERE_ICON) {
      const int64_t price = Table<GlobalConfigTable>().Value("realive_cost_all_gold");
      // Paid before anything changes, so a player who cannot pay stays dead where they lie.
      if (!Use<Roles>().Spend(player, Money::kBindGold, price)) return;
      tile = self.Tile();
    }
    // Moved before the broadcast, which tells the others the same tile.
    self.position = self.goal = CenterOf(tile);
    combat_.Restore(place, self);
    place.Broadcast(SCRoleReAlive{self.obj_id, tile.x, tile.y});
    Use<Statuses>().Apply(place, self, {StatusKind::kSecondWind, kSecondWindSeconds});
  }

  Combat& combat_;
  double next_heal_time_ = 0;
};

}  // namespace

REGISTER_FEATURE(Revival);

}  // namespace corvanth::practice
