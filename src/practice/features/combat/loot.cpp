/*
 * Rewards the killer of a monster. Combat's monster_killed signal leads to Reward, which gives the
 * experience whether or not the drops were held back, then rolls the common or the boss table and
 * drops what comes up where the monster fell.
 */
#include "framework/tables/monster_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/harvest.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kBaseExp = 20;
constexpr int64_t kExpPerLevel = 9;
constexpr int64_t kBossExpFactor = 20;

// Each kind of equipment is a run of ids: six colours for each order.
constexpr int kColorsPerOrder = 6;
constexpr int kKindsForAll[] = {500, 2500, 3500, 4500, 6500, 7500, 8500, 9500};
constexpr int kKindsByProf[] = {1000, 5000};
constexpr int kIdsPerProf = 100;
constexpr double kOwnKindChance = 0.3;
constexpr int64_t kPercent = 100;

// The experience and the drops of a kill.
class Loot : public Feature {
 public:
  explicit Loot(Server& server) : Feature(server) {
    scope_ += Use<Combat>().monster_killed.Connect(std::bind_front(&Loot::Reward, this));
  }

 private:
  void Reward(Player& killer, const MonsterKill& kill) {
    const MonsterRow& monster = Table<MonsterTable>().monster_list.at(kill.monster_id);
    const bool is_great = monster.IsBoss() || monster.hp_show_bar == 1;
    // Level 30 gives 20 + 270 = 290, or 5800 for a great one, which a bonus of 50 then makes 8700.
    const int64_t exp = (kBaseExp + kExpPerLevel * kill.level) * (is_great ? kBossExpFactor : 1);
    const int bonus = Roles::ExpBonus(killer);
    Use<Roles>().AddExp(killer, exp + exp * bonus / kPercent,
                        EXP_ADD_REASON::EXP_ADD_REASON_KILL_MONSTER, bonus);
    if (!kill.drops) return;

    const CombatTable& table = Table<CombatTable>();
    for (const LootRow& loot : is_great ? table.boss_loot : table.common_loot) {
      // Rolled row by row, so one kill may drop several things or none.
      if (!server_.Rng().Chance(loot.chance)) continue;
      const int item_id =
          loot.item_id ? loot.item_id : PickEquipment(killer, kill.level, loot.color);
      if (!Use<Bag>().FindItem(item_id)) continue;
      Use<Harvest>().Drop(World::PlaceOf(killer), kill.tile, item_id, loot.count, &killer,
                          kill.monster_id);
    }
  }

  // Of the highest order that a role of that level may wear.
  int PickEquipment(Player& player, int level, int color) {
    Random& random = server_.Rng();
    // The last digit of prof picks the hundred: 13 gives 1300 or 5300.
    const int kind = random.Chance(kOwnKindChance)
                         ? random.Pick(kKindsByProf) + player.role.prof % 10 * kIdsPerProf
                         : random.Pick(kKindsForAll);
    // Starts at the first order and climbs by six: kind 500 in colour 3 goes 502, 508, 514. It
    // stops before an id that is missing, outside the kind's hundred or above the level. The
    // starting id is not checked here; Reward skips it if there is no such item.
    int item_id = kind + color - 1;
    const auto fits = [&](int id) {
      const ItemConfig* item = Use<Bag>().FindItem(id);
      return item && id < kind + kIdsPerProf && item->limit_level <= level;
    };
    while (fits(item_id + kColorsPerOrder)) item_id += kColorsPerOrder;
    return item_id;
  }
};

}  // namespace

REGISTER_FEATURE(Loot);

}  // namespace corvanth::practice
