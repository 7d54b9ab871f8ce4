/*
 * Registers an item-use effect that turns a horn into a boss standing near the player who used it.
 * Call runs the checks in turn (item rows, scene, day count, level), and the first to fail tells
 * the player why and ends the use with false. Only after all of them pass does it spawn the boss,
 * add to the day's count and announce the owner to the players of the place. The rules are read
 * from the call-boss table at each use.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/tables/call_boss_table.h"
#include "framework/tables/monster_table.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"
#include "practice/features/world/world.h"
#include "protocol/boss.h"
#include "protocol/day_counter.h"
#include "protocol/item_config.h"

namespace corvanth::practice {
namespace {

// A called boss comes this far in front of its caller.
constexpr int kCallDistance = 3;

// Returns the first row for the item, or null if there is none. The pointer leads into the table's
// own vector, so it must not outlive those rows.
template <typename Row>
const Row* FindByItem(const std::vector<Row>& rows, int item_id) {
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [item_id](const Row& row) { return row.item_id == item_id; });
  return found == rows.end() ? nullptr : &*found;
}

// Horns that call a boss of their level bracket in the wild lands. The boss belongs to its caller,
// whose name it bears, and everybody there sees the caller's owner title.
class BossCall : public Feature {
 public:
  explicit BossCall(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{22754, 2}, {22755, 3}, {22756, 2}});
    scope_ += Use<ItemUse>().effects.Register(
        ItemUseType::kCallBoss,
        [this](Player& player, const ItemConfig& horn, int64_t) { return Call(player, horn.id); });
  }

 private:
  const CallBossTable& Rules() const { return Table<CallBossTable>(); }

  bool MayCallHere(int scene_id) const {
    const auto& rows = Rules().allow_scene;
    return std::any_of(rows.begin(), rows.end(),
                       [scene_id](const auto& row) { return row.scene_id == scene_id; });
  }

  bool SuitsLevel(const CallBossTable::AllowBracket& bracket, int level) const {
    // The bracket is text, either "low|high" or a single level, and both ends count. "100|200"
    // admits 100 to 200; "150" has no bar, so substr takes the whole text and high falls back to
    // low, admitting 150 alone.
    const std::string& levels = bracket.confine_level;
    const size_t bar = levels.find('|');
    const int low = std::atoi(levels.substr(0, bar).c_str());
    const int high = bar == std::string::npos ? low : std::atoi(levels.substr(bar + 1).c_str());
    return level >= low && level <= high;
  }

  bool Call(Player& player, int item_id) {
    const CallBossTable::BossInfo* boss = FindByItem(Rules().boss_info, item_id);
    const CallBossTable::AllowBracket* bracket = FindByItem(Rules().allow_bracket, item_id);
    if (!boss || !bracket) return Refused(player, "That horn calls nothing.");
    Place& place = World::PlaceOf(player);
    if (!MayCallHere(place.SceneId())) return Refused(player, "No boss answers a horn here.");
    DayCounters& counters = Use<DayCounters>();
    // The count is of calls already made: with a limit of 3, the third call passes at 2 and a
    // fourth is refused at 3.
    if (counters.Get(player, DAYCOUNT_ID_CALL_BOSS_TIMES) >= Rules().other.day_max_call_num) {
      return Refused(player, "You have called all the bosses you may today.");
    }
    const RoleVo& caller = Use<Roles>().Vo(player);
    if (!SuitsLevel(*bracket, caller.level))
      return Refused(player, "This horn is not for your level.");
    Spawn(player, place, boss->boss_id);
    counters.Add(player, DAYCOUNT_ID_CALL_BOSS_TIMES);
    const SCBossOwnerChangeInfo owner{.user_id = World::ObjectOf(player).obj_id,
                                      .is_show_title = 1};
    for (Player* there : place.Players()) there->Send(owner);
    return true;
  }

  void Spawn(Player& player, Place& place, int boss_id) {
    MonsterVo vo;
    // A boss without a monster row is still spawned, with the level and hp that MonsterVo starts
    // with.
    if (const MonsterRow* row = Find(Table<MonsterTable>().monster_list, boss_id)) {
      vo.level = row->level;
      vo.hp = vo.max_hp = row->hp;
    }
    vo.monster_id = boss_id;
    vo.is_has_owner = 1;
    vo.gamer_name = Use<Roles>().Vo(player).name;
    const TilePos at = World::ObjectOf(player).Tile();
    // The offset is along x alone: a caller at (40, 25) gets the boss at (43, 25).
    Use<World>().Spawn(place, vo, {at.x + kCallDistance, at.y});
  }

  static bool Refused(Player& player, std::string_view why) {
    player.Refuse(why);
    return false;
  }
};

}  // namespace

REGISTER_FEATURE(BossCall);

}  // namespace corvanth::practice
