/*
 * Keeps one defence run per player in a map and drives it from two sides: client requests build
 * towers, call waves and call bosses, while the server's tick brings monsters in, counts those
 * that reach the gate and lets the towers strike. Both sides change the same run record, and its
 * info part is sent whole to the client. Victory, defeat or a GM order stamps a leaving time on
 * the run, and from then on requests and kills no longer change it. Sweeps use no run at all: they
 * pay out at once, but draw on the same daily entries.
 */
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "framework/tables/build_tower_fb_table.h"
#include "practice/core/timed_runs.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/scene_exit.h"
#include "protocol/tower_defence.h"
#include "protocol/vip.h"

namespace corvanth::practice {
namespace {

constexpr int kScene = 6175;
constexpr int64_t kPrepareSeconds = 30;
constexpr int kWaves = 5;
// A wave comes this long after the one before, unless the player calls it sooner.
constexpr int64_t kWaveSeconds = 45;
constexpr int kMonstersPerWave = 6;
// Indexed by cur_wave, which counts from 0, so there must be an entry for each of the kWaves
// waves.
constexpr int kWaveMonsters[] = {3821, 3822, 3823, 3824, 3824};
constexpr int kWaveBoss = 3831;
constexpr int kCalledBoss = 3832;
// Bosses count as one escape like any other monster. Seven escapes can still end in a win; the
// eighth loses the run.
constexpr int kEscapesToLose = 8;
constexpr int64_t kStartDouhun = 3000;
constexpr int64_t kDouhunPerKill = 150;
constexpr int64_t kExpPerKill = 40'000;
// A tower strikes down a monster within this many tiles this often.
constexpr int kTowerReach = 9;
constexpr double kTowerSeconds = 3;
constexpr int64_t kLeaveSeconds = 10;
// Monsters come in at the breach and make for the gate.
constexpr TilePos kBreach{6, 27};
constexpr TilePos kGate{82, 27};
constexpr int kGateReach = 2;
constexpr int kSoulGrades = 6;  // Positions 1 to 6 of the soul counts: grades -1 to 4.
constexpr int kSoulStone = 23100;
constexpr int kGodSoulStone = 23101;
constexpr int kCoinSack = 22010;

struct DefenceRun {
  int key = 0;
  // The message body doubles as the run's own state: wave number, douhun, escapes and rewards are
  // kept nowhere else.
  BuildTowerFbInfo info;
  // Shares its index with info.tower_info_list and the table's tower_pos; Enter sizes both lists
  // from that table.
  std::vector<int> tower_objs;  // By spot; 0 for none.
  // Bosses are in here too, and must be gone before the run can be won. Towers are also spawned as
  // monsters but stay out of this set, so they are neither struck nor counted as escapes.
  std::set<int> foes;           // Object ids of the monsters of the waves.
  int monsters_left_to_come = 0;
  double next_strike = 0;
  // Doubles as the flag for an ended run: 0 means it is still being played.
  int64_t kick_out = 0;  // Set when the run ends.
};

// Returns null when no row has this type and level. Build takes that as an unknown tower, Upgrade
// as the top level reached.
const BuildTowerFbTable::Tower* TowerRow(const BuildTowerFbTable& table, int type, int level) {
  for (const BuildTowerFbTable::Tower& row : table.tower_config) {
    if (row.tower_type == type && row.tower_level == level) return &row;
  }
  return nullptr;
}

}  // namespace

// The tower-defence dungeon: 30 seconds to build before the first wave, five waves that walk from
// the breach to the gate, towers that strike what comes near, douhun for each kill, bosses called
// for gold, a loss when too many get through; sweeps and bought entries counted by the day.
class DefenseFb : public Feature {
 public:
  // The enter, sweep and buy requests are shared with other dungeons, hence the check of fb_type.
  // The leave request is handled without one: erasing a player who has no run does nothing.
  explicit DefenseFb(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{26445, 3}});
    On<CSEnterFB>([this](Player& player, const CSEnterFB& request) {
      if (request.fb_type == FBCT_TAFANG) Enter(player);
    });
    On<CSLeaveFB>([this](Player& player) { runs_.erase(&player); });
    On(&DefenseFb::OnBuildTower);
    On<CSAutoFB>([this](Player& player, const CSAutoFB& request) {
      if (request.fb_type == FBCT_TAFANG) Sweep(player, request.param_1);
    });
    On<CSBuyFBTimes>([this](Player& player, const CSBuyFBTimes& request) {
      if (request.fb_type == FBCT_TAFANG) Buy(player);
    });
    scope_ += Use<World>().parting.Connect(
        [this](Player& player, Place& place) { Abandon(player, place); });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { OnKill(player, kill.monster_id); });
    // Ends the run that the player stands in: "tdwin" wins it, "tdlose" loses it.
    OnGm("tdwin", [this](Player& player, const GmArguments&) { Finish(player, true); });
    OnGm("tdlose", [this](Player& player, const GmArguments&) { Finish(player, false); });
  }

  // The runs are keyed by the player's address, so an entry must not outlast the player.
  void OnLeave(Player& player) override { runs_.erase(&player); }

  void OnTick(double) override {
    TickTimedRuns<DefenceRun>(
        runs_, Now(),
        {.advance = [this](Player& player, DefenceRun& run) { Advance(player, run); },
         .put_out = Use<World>().PutOut()});
  }

 private:
  // Cuts the server's time to whole seconds for waves and leaving. Tower strikes compare the uncut
  // time instead.
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  const BuildTowerFbTable& Towers() const { return Table<BuildTowerFbTable>(); }

  // Free entries plus bought ones less those used: with 2 free, 1 bought and 2 used, 1 is left.
  // Sweeps and real runs use up the same count.
  int EntriesLeft(Player& player) {
    DayCounters& days = Use<DayCounters>();
    return Towers().other.enter_free_times +
           days.Get(player, DAYCOUNT_ID_BUILD_TOWER_FB_BUY_TIMES) -
           days.Get(player, DAYCOUNT_ID_BUILD_TOWER_FB_ENTER_TIMES);
  }

  void Enter(Player& player) {
    if (Use<Roles>().Vo(player).level < Towers().other.enter_level) {
      return player.Refuse("Your level is too low for the Soulguard Bastion.");
    }
    if (EntriesLeft(player) <= 0) return player.Refuse("No entries are left today.");
    player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_TAFANG});
    // The entry is used up on the way in, so a lost or abandoned run costs one as well.
    Use<DayCounters>().Add(player, DAYCOUNT_ID_BUILD_TOWER_FB_ENTER_TIMES);
    World& world = Use<World>();
    // A new key for each entry gives the run its own copy of the scene. PlaceOf later finds that
    // copy by the same key.
    DefenceRun& run = runs_[&player] = {.key = world.NewSceneKey()};
    world.Teleport(player, kScene, {}, run.key);
    const size_t spots = Towers().tower_pos.size();
    // These lists must have their full size before any order or kill arrives, because StandTower
    // and Reward index into them without checking.
    run.info.tower_info_list.assign(spots, BuildTowerSpot{});
    run.tower_objs.assign(spots, 0);
    run.info.linghun_num_list.assign(kSoulGrades, 0);
    run.info.douhun = kStartDouhun;
    run.info.next_wave_timestamp = Now() + kPrepareSeconds;
    Send(player, run, NOTIFY_PREPARE_TIME);
  }

  Place* PlaceOf(const DefenceRun& run) { return Use<World>().FindPlace(kScene, run.key); }

  // One tick of a run. The order matters: monsters at the gate are counted before the towers
  // strike, so one that has arrived can no longer be shot down, and victory is tested last, once
  // escapes and strikes have emptied the set.
  void Advance(Player& player, DefenceRun& run) {
    Place* place = PlaceOf(run);
    if (place == nullptr) return;
    if (run.info.cur_wave + 1 < kWaves && Now() >= run.info.next_wave_timestamp) {
      StartWave(player, run);
    }
    SendForth(*place, run);
    CountEscapes(player, *place, run);
    // CountEscapes may just have lost the run through Finish. The reference is still good, since
    // Finish marks the run and leaves it in the map.
    if (run.kick_out != 0) return;
    StrikeWithTowers(player, *place, run);
    // An empty set alone proves nothing, as the field can be clear between two arrivals. The last
    // wave must have started and have no one left to send.
    const bool all_come = run.info.cur_wave + 1 >= kWaves && run.monsters_left_to_come == 0;
    if (all_come && run.foes.empty()) Finish(player, true);
  }

  // Reached from the tick when the time is up, or from the player's order. Both callers check
  // first that a wave is left, which keeps cur_wave at 4 or less.
  void StartWave(Player& player, DefenceRun& run) {
    ++run.info.cur_wave;
    // Adds rather than sets, so calling a wave early loses no one: with 4 still to come, 10 are
    // now due. All of them take the new wave's monster, since SendForth goes by the current wave.
    run.monsters_left_to_come += kMonstersPerWave;
    // Counted from this wave's real start. If the first wave is called at second 10, the second is
    // due at 55 instead of 75.
    run.info.next_wave_timestamp = Now() + kWaveSeconds;
    Send(player, run, NOTIFY_MONSTER_WAVE);
    // The last wave's boss enters at once, on top of its six monsters.
    if (run.info.cur_wave + 1 == kWaves) {
      if (Place* place = PlaceOf(run)) Spawn(*place, run, kWaveBoss);
      Send(player, run, NOTIFY_BOSS_FLUSH);
    }
  }

  // One monster of the wave comes through the breach at each tick until the wave is all in.
  void SendForth(Place& place, DefenceRun& run) {
    if (run.monsters_left_to_come <= 0 || run.info.cur_wave < 0) return;
    --run.monsters_left_to_come;
    const size_t wave = static_cast<size_t>(std::min(run.info.cur_wave, kWaves - 1));
    Spawn(place, run, kWaveMonsters[wave]);
  }

  void Spawn(Place& place, DefenceRun& run, int monster_id) {
    WorldObject* foe = Use<Inhabitants>().SpawnMonster(place, monster_id, kBreach);
    // A monster that could not be spawned is not recorded, so it cannot hold up the victory.
    if (foe == nullptr) return;
    foe->wander_range = 0;
    place.Walk(*foe, kGate);
    run.foes.insert(foe->obj_id);
  }

  void CountEscapes(Player& player, Place& place, DefenceRun& run) {
    bool changed = false;
    for (auto it = run.foes.begin(); it != run.foes.end();) {
      // Kills made in combat do not touch the set; their ids are dropped here once the object is
      // gone.
      WorldObject* foe = place.Find(*it);
      if (foe == nullptr) {
        it = run.foes.erase(it);  // Slain.
        continue;
      }
      const TilePos at = foe->Tile();
      // Distance here is the sum of both axes: (81, 28) is 2 from the gate and has escaped, (80,
      // 28) is 3 away and walks on.
      if (std::abs(at.x - kGate.x) + std::abs(at.y - kGate.y) > kGateReach) {
        // A monster that has come to a halt short of the gate is sent on again; otherwise it would
        // stay in the set and the run could not end in a win.
        if (!foe->IsMoving()) place.Walk(*foe, kGate);
        ++it;
        continue;
      }
      // The object goes first, because the iterator that holds its id is no longer valid after the
      // erase.
      place.Remove(*it);
      it = run.foes.erase(it);
      ++run.info.escape_monster_count;
      changed = true;
    }
    if (run.info.escape_monster_count >= kEscapesToLose) return Finish(player, false);
    if (changed) Send(player, run, NOTIFY_REASON_DEFAULT);
  }

  // Each built tower strikes down the nearest monster in its reach, a little faster for each
  // level.
  void StrikeWithTowers(Player& player, Place& place, DefenceRun& run) {
    if (server_.Now() < run.next_strike) return;
    // All towers share this one clock. It starts at 0, so the first strike falls on the run's
    // first tick.
    run.next_strike = server_.Now() + kTowerSeconds;
    const std::vector<BuildTowerFbTable::Spot>& spots = Towers().tower_pos;
    for (size_t k = 0; k < spots.size() && k < run.info.tower_info_list.size(); ++k) {
      const BuildTowerSpot& tower = run.info.tower_info_list[k];
      if (tower.tower_type < 0) continue;
      // A level is worth one strike: a level 3 tower removes up to three monsters each time,
      // choosing the nearest anew for each.
      for (int strike = 0; strike < tower.tower_level; ++strike) {
        const int foe = NearestFoe(place, run, {spots[k].pos_x, spots[k].pos_y});
        if (foe == 0) break;
        place.Remove(foe);
        // Erased at once, so that the next strike or tower does not pick the same monster.
        run.foes.erase(foe);
        Reward(run, 1);
      }
    }
    Send(player, run, NOTIFY_REASON_DEFAULT);
  }

  // Distance is the larger of the two axes, so the reach is a square around the tower. Of equally
  // near monsters the lowest object id wins, as the set is walked in order. Returns 0 when none is
  // in reach.
  int NearestFoe(Place& place, const DefenceRun& run, TilePos from) {
    int nearest = 0;
    // One more than the reach, so that the strict comparison below still accepts a distance of
    // exactly 9.
    int best = kTowerReach + 1;
    for (const int obj_id : run.foes) {
      WorldObject* foe = place.Find(obj_id);
      if (foe == nullptr) continue;
      const TilePos at = foe->Tile();
      const int distance = std::max(std::abs(at.x - from.x), std::abs(at.y - from.y));
      if (distance < best) {
        best = distance;
        nearest = obj_id;
      }
    }
    return nearest;
  }

  // Douhun, experience and now and then a soul for each monster slain.
  void Reward(DefenceRun& run, int kills) {
    run.info.douhun += kDouhunPerKill * kills;
    run.info.exp += kExpPerKill * kills;
    // The count runs on across all players' runs, so which kill brings a soul does not depend on
    // one run alone.
    const int slain = ++slain_count_;
    // Gives index 1 to 5, so index 0, grade -1, gets nothing. The 3rd kill adds to index 4, which
    // is grade 3; the 15th adds to index 1 and also brings a reward_xianhunshi_num.
    const size_t grade = static_cast<size_t>(1 + slain % (kSoulGrades - 1));
    if (slain % 3 == 0) ++run.info.linghun_num_list[grade];
    if (slain % 5 == 0) ++run.info.reward_xianhunshi_num;
    if (slain % 7 == 0) ++run.info.reward_hun_suipian_num;
  }

  // Pays for kills made in combat; tower strikes call Reward themselves. The monster's id plays no
  // part.
  void OnKill(Player& player, int) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || found->second.kick_out != 0) return;
    Reward(found->second, 1);
    Send(player, found->second, NOTIFY_REASON_DEFAULT);
  }

  void OnBuildTower(Player& player, const CSBuildTowerReq& request) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || found->second.kick_out != 0) {
      return player.Refuse("There is no defence to command here.");
    }
    DefenceRun& run = found->second;
    switch (request.operate_type) {
      case BUILD_TOWER_OPERA_TYPE_BUILD:
        return Build(player, run, request.param1, request.param2);
      case BUILD_TOWER_OPERA_TYPE_UPGRADE:
        return Upgrade(player, run, request.param1);
      case BUILD_TOWER_OPERA_TYPE_REMOVE:
        return Remove(player, run, request.param1);
      case BUILD_TOWER_OPERA_TYPE_CALL:
        return CallBoss(player, run);
      case BUILD_TOWER_OPERA_TYPE_FLUSH:
        if (run.info.cur_wave + 1 >= kWaves) return player.Refuse("The last wave is on its way.");
        return StartWave(player, run);
      default:
        return player.Refuse("Unknown tower order.");
    }
  }

  // The spot number comes straight from the client. StandTower indexes with it unchecked, so each
  // order must pass through here first.
  BuildTowerSpot* SpotOf(DefenceRun& run, int spot) {
    if (spot < 0 || static_cast<size_t>(spot) >= run.info.tower_info_list.size()) return nullptr;
    return &run.info.tower_info_list[static_cast<size_t>(spot)];
  }

  void Build(Player& player, DefenceRun& run, int spot, int type) {
    BuildTowerSpot* at = SpotOf(run, spot);
    if (at == nullptr || at->tower_type != -1) return player.Refuse("Nothing can be built there.");
    // Every refusal comes before the douhun is taken, so a refused order changes nothing.
    const BuildTowerFbTable::Tower* row = TowerRow(Towers(), type, 1);
    if (row == nullptr) return player.Refuse("There is no such tower.");
    if (run.info.douhun < row->need_douhun) return player.Refuse("Not enough douhun.");
    run.info.douhun -= row->need_douhun;
    *at = {.tower_type = type, .tower_level = 1};
    StandTower(run, spot, row->monster_id);
    Send(player, run, NOTIFY_REASON_DEFAULT);
  }

  void Upgrade(Player& player, DefenceRun& run, int spot) {
    BuildTowerSpot* at = SpotOf(run, spot);
    if (at == nullptr || at->tower_type < 0) return player.Refuse("No tower stands there.");
    // The price is that of the next level's row, not of the level the tower has now.
    const BuildTowerFbTable::Tower* row = TowerRow(Towers(), at->tower_type, at->tower_level + 1);
    if (row == nullptr) return player.Refuse("That tower is at its highest level.");
    if (run.info.douhun < row->need_douhun) return player.Refuse("Not enough douhun.");
    run.info.douhun -= row->need_douhun;
    ++at->tower_level;
    StandTower(run, spot, row->monster_id);
    Send(player, run, NOTIFY_REASON_DEFAULT);
  }

  void Remove(Player& player, DefenceRun& run, int spot) {
    BuildTowerSpot* at = SpotOf(run, spot);
    if (at == nullptr || at->tower_type < 0) return player.Refuse("No tower stands there.");
    // Pays back what the row for the current level states, which is not worked out from the sums
    // spent.
    if (const BuildTowerFbTable::Tower* row = TowerRow(Towers(), at->tower_type, at->tower_level)) {
      run.info.douhun += row->return_douhun;
    }
    *at = BuildTowerSpot{};
    StandTower(run, spot, 0);
    Send(player, run, NOTIFY_REASON_DEFAULT);
  }

  // Replaces whatever stands on the spot by the tower's monster; 0 leaves the spot empty.
  void StandTower(DefenceRun& run, int spot, int monster_id) {
    Place* place = PlaceOf(run);
    if (place == nullptr) return;
    // A reference into the run's list, so the assignments below record the new object or clear the
    // old one. Strikes go by the spot's type and level, not by this object.
    int& obj_id = run.tower_objs[static_cast<size_t>(spot)];
    if (obj_id != 0) place->Remove(obj_id);
    obj_id = 0;
    if (monster_id == 0) return;
    const BuildTowerFbTable::Spot& row = Towers().tower_pos[static_cast<size_t>(spot)];
    if (WorldObject* tower =
            Use<Inhabitants>().SpawnMonster(*place, monster_id, {row.pos_x, row.pos_y})) {
      tower->wander_range = 0;
      obj_id = tower->obj_id;
    }
  }

  void CallBoss(Player& player, DefenceRun& run) {
    if (run.info.cur_wave < 0) return player.Refuse("Bosses answer only once the waves have come.");
    if (!Use<Roles>().Spend(player, Money::kGold, Towers().other.extra_call_gold)) {
      return player.Refuse("Not enough gold.");
    }
    if (Place* place = PlaceOf(run)) Spawn(*place, run, kCalledBoss);
    Send(player, run, NOTIFY_EXTRA_BOSS);
  }

  // Ends a run once: a second call finds kick_out set and returns, so rewards cannot be paid
  // twice. A lost run gets no items, and the experience it gathered is not paid.
  void Finish(Player& player, bool won) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || found->second.kick_out != 0) return;
    DefenceRun& run = found->second;
    run.info.is_finish = 1;
    run.info.is_pass = won ? 1 : 0;
    run.kick_out = Now() + kLeaveSeconds;
    if (Place* place = PlaceOf(run)) {
      // Remaining monsters are cleared away, but the player stays in the scene for the 10 seconds
      // before he is put out.
      for (const int foe : run.foes) place->Remove(foe);
    }
    run.foes.clear();
    if (won) {
      const std::vector<ItemDataWrapper> drops = Drops(run.info);
      Use<Bag>().GiveOrKeep(player, drops);
      Use<Roles>().AddExp(player, run.info.exp);
      player.Send(SCFBDropInfo{.fb_type = FBCT_TAFANG,
                               .is_sweep = 0,
                               .drop_item_list = drops,
                               .get_exp = run.info.exp,
                               .flexible_int1 = run.info.reward_xianhunshi_num});
    }
    Send(player, run, NOTIFY_FB_END);
  }

  // A bastion left before its end is lost, and the player hears so before he is elsewhere: his
  // client shows the result as he leaves the scene. A run that has ended is put out by the tick.
  void Abandon(Player& player, Place& place) {
    const auto found = runs_.find(&player);
    // Leaving some other place must not end the run. This matters on entry, when the run is
    // already in the map while the player is still leaving his old scene.
    if (found == runs_.end() || PlaceOf(found->second) != &place) return;
    DefenceRun& run = found->second;
    if (run.kick_out != 0) return;
    run.info.is_finish = 1;
    run.info.is_pass = 0;
    // Must come before the erase, which destroys the run that this reference points to.
    Send(player, run, NOTIFY_REASON_DEFAULT);
    runs_.erase(found);
  }

  static std::vector<ItemDataWrapper> Drops(const BuildTowerFbInfo& info) {
    std::vector<ItemDataWrapper> drops = {{.item_id = kSoulStone, .num = 10, .is_bind = 1},
                                          {.item_id = kCoinSack, .num = 2, .is_bind = 1}};
    if (info.reward_xianhunshi_num > 0) {
      drops.push_back({.item_id = kGodSoulStone, .num = info.reward_xianhunshi_num, .is_bind = 1});
    }
    return drops;
  }

  // A sweep pays as a won run would, and calls the extra bosses asked for.
  void Sweep(Player& player, int bosses) {
    if (EntriesLeft(player) <= 0) return player.Refuse("No entries are left today.");
    const BuildTowerFbTable::Other& other = Towers().other;
    bosses = std::clamp(bosses, 0, 10);
    // Gold is checked before the sweep item is taken; otherwise a player short of gold would lose
    // the item and get nothing for it.
    if (bosses > 0 && Roles::Balance(player, Money::kGold) < other.extra_call_gold * bosses) {
      return player.Refuse("Not enough gold for the extra bosses.");
    }
    if (!Use<Bag>().Take(player, other.sweep_item_id, other.sweep_item_num)) return;
    if (bosses > 0 && !Use<Roles>().Spend(player, Money::kGold, other.extra_call_gold * bosses)) {
      return player.Refuse("Not enough gold.");
    }
    Use<DayCounters>().Add(player, DAYCOUNT_ID_BUILD_TOWER_FB_ENTER_TIMES);
    BuildTowerFbInfo info;
    // Without bosses this matches 30 kills at one per five. With 2 bosses it makes 10, and the
    // experience is 40,000 times 32, or 1,280,000.
    info.reward_xianhunshi_num = 6 + 2 * bosses;
    info.exp = kExpPerKill * (kWaves * kMonstersPerWave + bosses);
    const std::vector<ItemDataWrapper> drops = Drops(info);
    Use<Bag>().GiveOrKeep(player, drops);
    Use<Roles>().AddExp(player, info.exp);
    player.Send(SCFBDropInfo{.fb_type = FBCT_TAFANG,
                             .is_sweep = 1,
                             .drop_item_list = drops,
                             .get_exp = info.exp,
                             .flexible_int1 = info.reward_xianhunshi_num});
  }

  void Buy(Player& player) {
    DayCounters& days = Use<DayCounters>();
    const int allowed = VipRightAt(Table<VipTable>(), VipPowerId::tower_defence_buy_times,
                                   Use<Roles>().Vo(player).vip_level);
    // Compares today's purchases with the VIP allowance before any gold is spent. The purchase
    // then raises EntriesLeft by one.
    if (days.Get(player, DAYCOUNT_ID_BUILD_TOWER_FB_BUY_TIMES) >= allowed) {
      return player.Refuse("Your VIP level allows no more entries today.");
    }
    if (!Use<Roles>().Spend(player, Money::kGold, Towers().other.buy_times_gold)) {
      return player.Refuse("Not enough gold.");
    }
    days.Add(player, DAYCOUNT_ID_BUILD_TOWER_FB_BUY_TIMES);
  }

  // The reason is written into the run's info and stays there until the next Send replaces it.
  void Send(Player& player, DefenceRun& run, int reason) {
    run.info.notify_reason = reason;
    player.Send(SCBuildTowerFBSceneLogicInfo{.data = run.info});
  }

  std::map<Player*, DefenceRun> runs_;
  int slain_count_ = 0;
};

REGISTER_FEATURE(DefenseFb);

}  // namespace corvanth::practice
