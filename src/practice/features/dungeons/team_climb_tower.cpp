// The climbing tower for teams: the leader takes the team into one copy of the tower, where each
// layer stands a warden and its sentries. Clearing a layer takes the team up to the next; the run
// ends at the top or when the time is up. Every blow counts for the layer's best fighter.

#include <algorithm>
#include <map>
#include <vector>

#include "framework/tables/multi_challenge_table.h"
#include "practice/features/combat/combat.h"
#include "practice/features/dungeons/team_copies.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/society.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/fuben.h"
#include "protocol/scene_exit.h"
#include "protocol/team_climb_tower.h"

namespace corvanth::practice {
namespace {

constexpr int kWarden = 31301;
constexpr int kSentry = 31311;
constexpr TilePos kWardenTile{44, 30};
constexpr TilePos kSentryTiles[] = {{38, 27}, {50, 27}, {38, 34}, {50, 34}, {44, 24}};
// Counted from the entry and covering the whole climb: a new layer does not start the ten minutes
// afresh.
constexpr int64_t kRunSeconds = 600;
constexpr int64_t kKickOutSeconds = 15;
// A team takes the tower from this level.
constexpr int kLeastLevel = 500;

// One team's climb. `key`, `start` and `members` belong to the whole run, while Climb and Stand
// set the layer, its monsters, their health and the tally of blows anew on each layer. `kick_out`
// is 0 while the climb is on; once Finish sets it, kills no longer count.
struct TowerRun {
  int key = 0;
  int layer = 1;
  int64_t start = 0;
  int64_t kick_out = 0;
  bool passed = false;
  std::vector<int64_t> members;
  std::vector<int> monsters;  // Object ids of the layer's standing monsters.
  int total = 0;
  std::map<int, int64_t> last_hp;   // By monster object: its health when last seen.
  std::map<int64_t, int64_t> hurt;  // By role.
};

// Enter opens a run and Climb brings the team to a layer, where Stand sets out the monsters. From
// there the combat signals drive it: Count tallies the blows, and OnKill, once no monster stands,
// rewards the layer and climbs on or finishes. OnTick sees to the two timed ends, the time limit
// and the kick-out.
class TeamClimbTower : public Feature {
 public:
  explicit TeamClimbTower(Server& server) : Feature(server), runs_(server) {
    On<CSEnterFB>([this](Player& player, const CSEnterFB& request) {
      if (request.fb_type == FBCT_MULTI_CHALLENGE) Enter(player);
    });
    // Other dungeons listen to the same request, so it must do nothing for a player outside a
    // tower run; TeamCopies::Leave checks that.
    On<CSLeaveFB>([this](Player& player) { runs_.Leave(player); });
    // A shortcut past the world map's entry: takes the player's team in.
    OnGm("teamtower", [this](Player& player, const GmArguments&) { Enter(player); });
    // Fells the standing layer's wardens at once, as if the player had.
    OnGm("teamtowerclear", [this](Player& player, const GmArguments&) { ClearLayer(player); });
    Combat& combat = Use<Combat>();
    scope_ += combat.hurt.Connect([this](Place& place, WorldObject& attacker, WorldObject& target) {
      Count(place, attacker, target);
    });
    scope_ +=
        combat.monster_killed.Connect([this](Player& player, MonsterKill) { OnKill(player); });
  }

  void OnLeave(Player& player) override { runs_.Forget(player.role.role_id); }

  // A run started at 1000 is late from 1600. Finish then sets its kick-out to 1615, and the first
  // tick from that second on puts the team out.
  void OnTick(double) override {
    runs_.Tick(
        Now(), [](const TowerRun& run) { return run.start + kRunSeconds; },
        [this](TowerRun& run) { Finish(run, false); });
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  const std::vector<MultiChallengeLayerRow>& Layers() const {
    return Table<MultiChallengeTable>().levelcfg;
  }

  void Enter(Player& player) {
    Society& society = Use<Society>();
    const int team = society.TeamIndexOf(player.role.role_id);
    if (team != 0 && !society.Leads(player, team)) {
      return player.Refuse("Only the leader can take the team in.");
    }
    const std::vector<Player*> players = society.TeamPlayers(player);
    // The whole team is checked before a key is taken or a run opened, so one refusal leaves
    // everybody where they were.
    for (Player* member : players) {
      if (member->role.level < kLeastLevel) {
        return player.Refuse("The Tower of Trials opens to heroes of level 500.");
      }
      if (runs_.IsInside(member->role.role_id)) {
        return player.Refuse("Someone is inside already.");
      }
    }
    const int key = Use<World>().NewSceneKey();
    // Open fills in `members` from the players itself. The reference stays good while other runs
    // come and go, since a std::map does not move its entries.
    TowerRun& run = runs_.Open(key, players, {.key = key, .start = Now()});
    for (Player* member : players) {
      member->Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_MULTI_CHALLENGE});
    }
    Climb(run, 1);
  }

  // Serves the first layer and those after it. The scene may change with the row but the key does
  // not, which is how the team stays in its own copy.
  void Climb(TowerRun& run, int layer) {
    const MultiChallengeLayerRow* row = FindBy(Layers(), &MultiChallengeLayerRow::layer, layer);
    if (row == nullptr) return;
    run.layer = layer;
    // The best fighter is chosen per layer, so blows from the layer below must not carry over.
    run.hurt.clear();
    World& world = Use<World>();
    for (Player* player : runs_.Players(run)) {
      world.Teleport(*player, row->scene_id, {}, run.key);
      player->Send(SCSceneFbTimeOut{.time_out = run.start + kRunSeconds});
    }
    Stand(run, *row);
    Send(run);
  }

  // Lists only the monsters that really spawned and takes `total` from that list. OnKill waits for
  // the list to empty, so a failed spawn must not be on it. With all of them placed the total is
  // 6.
  void Stand(TowerRun& run, const MultiChallengeLayerRow& row) {
    run.monsters.clear();
    run.last_hp.clear();
    Place* place = Use<World>().FindPlace(row.scene_id, run.key);
    if (place == nullptr) return;
    Inhabitants& inhabitants = Use<Inhabitants>();
    const auto stand = [&](int monster_id, TilePos tile) {
      if (WorldObject* monster = inhabitants.SpawnMonster(*place, monster_id, tile)) {
        run.monsters.push_back(monster->obj_id);
        // Noted at once, so that the first blow has something to be measured against; Count passes
        // over a monster without an entry.
        if (const MonsterVo* vo = monster->As<MonsterVo>()) run.last_hp[monster->obj_id] = vo->hp;
      }
    };
    stand(kWarden, kWardenTile);
    for (const TilePos tile : kSentryTiles) stand(kSentry, tile);
    run.total = static_cast<int>(run.monsters.size());
  }

  TowerRun* RunIn(const Place& place) { return runs_.Find(place.Key()); }

  void ClearLayer(Player& player) {
    TowerRun* run = runs_.RunOf(player.role.role_id);
    if (run == nullptr || run->kick_out != 0)
      return player.Refuse("You are not climbing the tower.");
    Place& place = World::PlaceOf(player);
    // A copy, because OnKill strikes the fallen off the run's own list and Stand refills it for
    // the next layer.
    const std::vector<int> monsters = run->monsters;
    Use<Combat>().StrikeDown(place, &World::ObjectOf(player), monsters);
  }

  // What the blow took off since the monster was last seen goes to whoever struck it.
  void Count(Place& place, WorldObject& attacker, WorldObject& target) {
    TowerRun* run = RunIn(place);
    const MonsterVo* vo = target.As<MonsterVo>();
    if (run == nullptr || attacker.player == nullptr || vo == nullptr) return;
    const auto last = run->last_hp.find(target.obj_id);
    if (last == run->last_hp.end()) return;
    // Health of 1000 last seen and 700 now credits 300. If the monster has healed to 900 by the
    // next blow, that blow credits 0 instead of -200, and 900 is the new mark.
    run->hurt[attacker.player->role.role_id] += std::max<int64_t>(0, last->second - vo->hp);
    last->second = vo->hp;
  }

  void OnKill(Player& player) {
    TowerRun* found = runs_.RunOf(player.role.role_id);
    if (found == nullptr) return;
    TowerRun& run = *found;
    Place& place = World::PlaceOf(player);
    if (run.kick_out != 0 || place.Key() != run.key) return;
    Combat& combat = Use<Combat>();
    // Looks through the whole list rather than for one victim, so each monster that is dead or
    // gone is struck off, however many fell together.
    std::erase_if(run.monsters, [&](int obj_id) {
      WorldObject* monster = place.Find(obj_id);
      if (monster != nullptr && combat.IsAlive(*monster)) return false;
      // The last blow takes what was left.
      if (const auto last = run.last_hp.find(obj_id); last != run.last_hp.end()) {
        // Nothing is counted twice, whichever signal comes first: after a Count that saw 0 health
        // there is 0 to add, and once the entry is erased Count skips the monster.
        run.hurt[player.role.role_id] += last->second;
        run.last_hp.erase(last);
      }
      return true;
    });
    if (!run.monsters.empty()) return Send(run);
    Reward(run);
    // The top is the layer whose next number has no row, so a gap in the table's numbering would
    // end the climb there.
    const bool top = FindBy(Layers(), &MultiChallengeLayerRow::layer, run.layer + 1) == nullptr;
    if (top) return Finish(run, true);
    Climb(run, run.layer + 1);
  }

  // Everyone gets the layer's share; the one who dealt the most also the best fighter's.
  void Reward(const TowerRun& run) {
    const MultiChallengeLayerRow* row = FindBy(Layers(), &MultiChallengeLayerRow::layer, run.layer);
    if (row == nullptr) return;
    // Equal tallies go to the lowest role id, since the map is in that order and max_element keeps
    // the first. With no blow counted, only the shared reward is given.
    const auto best =
        std::ranges::max_element(run.hurt, {}, [](const auto& entry) { return entry.second; });
    for (Player* player : runs_.Players(run)) {
      Use<Bag>().GiveOrKeep(*player, row->join_reward);
      if (best != run.hurt.end() && best->first == player->role.role_id) {
        Use<Bag>().GiveOrKeep(*player, row->mvp_reward);
      }
    }
  }

  void Finish(TowerRun& run, bool passed) {
    // The first ending stands; a later call changes neither the result nor the kick-out time.
    if (run.kick_out != 0) return;
    run.passed = passed;
    run.kick_out = Now() + kKickOutSeconds;
    for (Player* player : runs_.Players(run))
      player->Send(SCSceneFbTimeOut{.time_out = run.kick_out});
    Send(run);
  }

  // Sends all members the same picture. With 6 monsters set out and 4 standing it shows 2 killed,
  // and its time stamp turns from the run's limit to the kick-out once the run is over.
  void Send(const TowerRun& run) {
    SCMultiChallengeInfo info{
        .layer = run.layer,
        .time_out_stamp = run.kick_out != 0 ? run.kick_out : run.start + kRunSeconds,
        .kill_monster_num = run.total - static_cast<int>(run.monsters.size()),
        .total_monster_num = run.total,
        .is_finish = run.kick_out != 0 ? 1 : 0,
        .is_pass = run.passed ? 1 : 0};
    for (const auto& [role_id, hurt] : run.hurt) {
      const Player* player = server_.FindPlayer(role_id);
      info.hurt_list.push_back(
          {.role_id = role_id, .role_name = player ? player->role.role_name : "", .hurt = hurt});
    }
    std::ranges::sort(info.hurt_list, std::greater{}, &MultiChallengeHurt::hurt);
    for (Player* player : runs_.Players(run)) player->Send(info);
  }

  TeamCopies<TowerRun> runs_;
};

}  // namespace

REGISTER_FEATURE(TeamClimbTower);

}  // namespace corvanth::practice
