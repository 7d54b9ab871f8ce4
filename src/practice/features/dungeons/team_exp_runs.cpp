// The team experience dungeon: entries by the day counters, a ticket to go in, ten waves of the
// altar's monsters fought beside two companions, inspirations, experience potions and the result.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "framework/tables/team_fb_tables.h"
#include "framework/tables/wu_jin_ji_tan_table.h"
#include "practice/core/timed_runs.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/dungeons/team_fb_day_counts.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"
#include "practice/features/social/new_team.h"
#include "practice/features/social/society.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/fight.h"
#include "protocol/fuben.h"
#include "protocol/scene_exit.h"
#include "protocol/team_exp.h"
#include "protocol/team_room.h"

namespace corvanth::practice {
namespace {

constexpr int kScene = 6171;
constexpr int64_t kPrepareSeconds = 10;
constexpr int64_t kRunSeconds = 600;
// After the last wave falls, the player is put out this long after the result.
constexpr int64_t kKickOutSeconds = 15;
constexpr int kMostOfAKind = 5;
// The waves' monsters, the last wave's keeper, and where they gather.
constexpr int kWaveMonsters[] = {3701, 3702, 3703};
constexpr int kKeeper = 3704;
constexpr TilePos kWaveTiles[] = {{44, 28}, {48, 26}, {40, 30}, {46, 31}, {42, 25}};
constexpr int64_t kExpPerKill = 42'000;
// The companions keep each to its own place beside the player, one on either side and a little
// behind, so that their name boards stand clear of each other's and of his. From there they strike
// the monster nearest to him when it is this near, and they follow him when he has left them.
constexpr int kCompanions = 2;
constexpr TilePos kCompanionSides[kCompanions] = {{-4, 4}, {4, 4}};
constexpr int kStrikeRange = 8;
constexpr int kLeftBehind = 1;
constexpr double kStrikeEvery = 1.2;
// An experience potion's effect, by its bonus: kills pay that much more.
constexpr int kTonicKey = 22010;

struct TonicState {
  int64_t bonus_percent = 0;
  double until = 0;
};

struct AltarRun {
  int key = 0;
  int64_t start = 0;
  int wave = 0;  // 0 while preparing.
  bool alone = true;
  std::vector<int> wave_monsters;  // Object ids of the current wave.
  std::vector<int> companions;
  WuJinJiTanRoleData role;
  int64_t kick_out = 0;  // Once the run is over.
  double next_strike = 0;
  // The team-mate whose copy this player joined, who stands its waves; none for the one who did.
  Player* host = nullptr;
};

int Distance(TilePos a, TilePos b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// The effect code of a potion's bonus: 50, 100 and 200 percent.
int TonicEffectCode(int64_t bonus_percent) {
  if (bonus_percent >= 200) return EFFECT_CLIENT_TYPE::ECT_ITEM_EXP3;
  if (bonus_percent >= 100) return EFFECT_CLIENT_TYPE::ECT_ITEM_EXP2;
  return EFFECT_CLIENT_TYPE::ECT_ITEM_EXP1;
}

class Wujinjitan : public Feature {
 public:
  explicit Wujinjitan(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{26450, 3, 1}});
    On(&Wujinjitan::OnEnterFB);
    On(&Wujinjitan::OnReq);
    On(&Wujinjitan::OnGuwu);
    On<CSLeaveFB>([this](Player& player) {
      const auto found = runs_.find(&player);
      if (found != runs_.end() && found->second.kick_out != 0)
        return static_cast<void>(runs_.erase(found));
      Finish(player, false);
    });
    scope_ += Use<ItemUse>().effects.Register(
        ItemUseType::kExpTonic, [this](Player& player, const ItemConfig& config, int64_t) {
          return Drink(player, config);
        });
    // Clears the current wave at once.
    OnGm("altarclear", [this](Player& player, const GmArguments&) { ClearWave(player); });
  }

  void OnLeave(Player& player) override { runs_.erase(&player); }

  void OnTick(double elapsed) override {
    TickTimedRuns<AltarRun>(
        runs_, Now(),
        {.advance = [this, elapsed](Player& player,
                                    AltarRun& run) { Advance(player, run, elapsed); },
         .put_out = Use<World>().PutOut()});
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  const WuJinJiTanTable::Other& Cfg() const { return Table<WuJinJiTanTable>().other; }

  DayCounters& Counters() const { return Use<DayCounters>(); }

  int EntriesLeft(Player& player) const {
    DayCounters& counters = Counters();
    return Cfg().everyday_times + counters.Get(player, DAYCOUNT_ID_TEAM_WUJINJITAN_BUY_TIMES) +
           counters.Get(player, DAYCOUNT_ID_TEAM_WUJINJITAN_USE_TICKET_TIMES) -
           counters.Get(player, DAYCOUNT_ID_TEAM_WUJINJITAN_OPEN_TIMES);
  }

  void OnEnterFB(Player& player, const CSEnterFB& request) {
    if (request.fb_type != FBCT_WUJINJITAN) return;
    if (Use<NewTeam>().HoldForReady(player, request)) return;
    if (EntriesLeft(player) <= 0) return player.Refuse("No entries are left today.");
    if (!Use<Bag>().Take(player, Cfg().pass_item_id, 1)) return;
    player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_WUJINJITAN});
    Counters().Add(player, DAYCOUNT_ID_TEAM_WUJINJITAN_OPEN_TIMES, 1);
    World& world = Use<World>();
    const bool alone = request.param_1 == 0;
    // A team goes into one copy: whoever comes after the first joins the first one's.
    Player* host = alone ? nullptr : HostFor(player);
    const int key = host != nullptr ? runs_.at(host).key : world.NewSceneKey();
    world.Teleport(player, kScene, {}, key);
    AltarRun& run = runs_[&player] = {.key = key, .start = Now(), .alone = alone, .host = host};
    if (host != nullptr) {
      run.start = runs_.at(host).start;
      run.wave = runs_.at(host).wave;
    }
    player.Send(SCSceneFbTimeOut{.time_out = run.start + kRunSeconds});
    if (host == nullptr) BringCompanions(player, run);
    SendAll(player, run);
    SendRole(player, run);
  }

  // The team-mate who stands the waves of the copy that the team is in, if one does.
  Player* HostFor(const Player& player) {
    Society& society = Use<Society>();
    const int team = society.TeamIndexOf(player.role.role_id);
    if (team == 0) return nullptr;
    for (auto& [other, run] : runs_) {
      if (run.host == nullptr && run.kick_out == 0 && other != &player &&
          society.TeamIndexOf(other->role.role_id) == team) {
        return other;
      }
    }
    return nullptr;
  }

  // A guest follows its host's waves and ends with its host's run.
  void Follow(Player& player, AltarRun& run) {
    const auto host = runs_.find(run.host);
    if (host == runs_.end()) return Finish(player, false);
    if (host->second.kick_out != 0) return Finish(player, host->second.role.is_pass == 1);
    if (run.wave == host->second.wave) return;
    run.wave = host->second.wave;
    SendAll(player, run);
  }

  void OnReq(Player& player, const CSWuJinJiTanReq& request) {
    if (request.req_type != TEAM_EXP_TYPE::BUY_ENTER_COUNT) return;
    const int vip = Use<Roles>().Vo(player).vip_level;
    const int allowed = VipRightAt(Table<VipTable>(), VipPowerId::exp_fb_buy_times, vip);
    if (Counters().Get(player, DAYCOUNT_ID_TEAM_WUJINJITAN_BUY_TIMES) >= allowed) {
      return player.Refuse("Your VIP level allows no more entries today.");
    }
    if (!Use<Roles>().Spend(player, Money::kGold, Cfg().buy_once_need_gold)) {
      return player.Refuse("Not enough gold.");
    }
    Counters().Add(player, DAYCOUNT_ID_TEAM_WUJINJITAN_BUY_TIMES, 1);
  }

  // The dungeons' common handler takes no price inside the altar: the altar takes its own.
  void OnGuwu(Player& player, const CSFbGuwu& request) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || found->second.kick_out != 0) return;
    WuJinJiTanRoleData& role = found->second.role;
    const bool gold = request.is_gold == 1;
    int& count = gold ? role.gold_guwu_count : role.coin_guwu_count;
    if (count >= kMostOfAKind) return player.Refuse("No more of that inspiration today.");
    const int64_t price = gold ? Cfg().gold_guwu_cost : Cfg().coin_guwu_cost;
    if (!Use<Roles>().Spend(player, gold ? Money::kGold : Money::kBindCoin, price)) {
      return player.Refuse(gold ? "Not enough gold." : "Not enough coin.");
    }
    ++count;
    SendRole(player, found->second);
    SendAll(player, found->second);
  }

  bool Drink(Player& player, const ItemConfig& config) {
    TonicState& tonic = player.Temporary<TonicState>();
    tonic = {.bonus_percent = config.param1,
             .until = server_.Now() + static_cast<double>(config.param2)};
    FightEffect effect{.effect_type = FIGHT_EFFECT_TYPE::STATE,
                       .param_list = {config.param2 * 1000},
                       .unique_key = kTonicKey,
                       .client_effect_type = TonicEffectCode(config.param1),
                       .merge_layer = 1};
    player.Send(SCEffectInfo{World::ObjectOf(player).obj_id, effect});
    return true;
  }

  void BringCompanions(Player& player, AltarRun& run) {
    Place* place = Use<World>().FindPlace(kScene, run.key);
    if (place == nullptr) return;
    const TilePos at = World::ObjectOf(player).Tile();
    for (const TilePos side : kCompanionSides) {
      const TilePos tile = place->FreeTileNear({at.x + side.x, at.y + side.y});
      run.companions.push_back(Use<Inhabitants>().SpawnCompanion(*place, tile, player).obj_id);
    }
  }

  void Advance(Player& player, AltarRun& run, double elapsed) {
    if (run.host != nullptr) return Follow(player, run);
    Place* place = Use<World>().FindPlace(kScene, run.key);
    if (place == nullptr) return;
    if (Now() >= run.start + kRunSeconds) return Finish(player, false);
    if (Now() < run.start + kPrepareSeconds) return;
    CountKills(player, *place, run);
    if (run.wave == 0 || run.wave_monsters.empty()) {
      if (run.wave >= Cfg().wave) return Finish(player, true);
      NextWave(*place, run);
      SendAll(player, run);
    }
    run.next_strike -= elapsed;
    if (run.next_strike <= 0) {
      run.next_strike = kStrikeEvery;
      CompanionsFight(*place, World::ObjectOf(player).Tile(), run);
    }
  }

  void NextWave(Place& place, AltarRun& run) {
    ++run.wave;
    Inhabitants& inhabitants = Use<Inhabitants>();
    const bool last = run.wave >= Cfg().wave;
    for (size_t k = 0; k < std::size(kWaveTiles); ++k) {
      const int monster = last && k == 0 ? kKeeper : kWaveMonsters[(run.wave + k) % 3];
      if (WorldObject* spawned = inhabitants.SpawnMonster(place, monster, kWaveTiles[k])) {
        run.wave_monsters.push_back(spawned->obj_id);
      }
    }
  }

  // The whole party's kills count for the run, and every kill pays the player.
  void CountKills(Player& player, Place& place, AltarRun& run) {
    Combat& combat = Use<Combat>();
    const auto dead = [&](int obj_id) {
      WorldObject* monster = place.Find(obj_id);
      return monster == nullptr || !combat.IsAlive(*monster);
    };
    const auto fallen = std::erase_if(run.wave_monsters, dead);
    if (fallen == 0) return;
    const TonicState& tonic = player.Temporary<TonicState>();
    const int64_t bonus = server_.Now() < tonic.until ? tonic.bonus_percent : 0;
    const int64_t exp = kExpPerKill * static_cast<int64_t>(fallen) * (100 + bonus) / 100;
    Pay(player, run, static_cast<int>(fallen), exp);
    // The guests of this copy fought the same wave.
    for (auto& [guest, guest_run] : runs_) {
      if (guest_run.host == &player && guest_run.kick_out == 0) {
        Pay(*guest, guest_run, static_cast<int>(fallen), kExpPerKill * fallen);
      }
    }
  }

  void Pay(Player& player, AltarRun& run, int kills, int64_t exp) {
    run.role.kill_monster_count += kills;
    run.role.fetch_exp += exp;
    Use<Roles>().AddExp(player, exp);
    // The panel over the scene redraws on the run's record, so both go.
    SendRole(player, run);
    SendAll(player, run);
  }

  void CompanionsFight(Place& place, TilePos player_tile, AltarRun& run) {
    WorldObject* target = NearestMonster(place, player_tile, run);
    Combat& combat = Use<Combat>();
    for (size_t k = 0; k < run.companions.size(); ++k) {
      WorldObject* companion = place.Find(run.companions[k]);
      if (companion == nullptr || !combat.IsAlive(*companion)) continue;
      const TilePos side = kCompanionSides[k % kCompanions];
      const TilePos post = place.FreeTileNear({player_tile.x + side.x, player_tile.y + side.y});
      if (Distance(companion->Tile(), post) > kLeftBehind) {
        place.Walk(*companion, post);
      } else if (target != nullptr && Distance(companion->Tile(), target->Tile()) <= kStrikeRange) {
        combat.Strike(place, *companion, *target, Blow{});
      }
    }
  }

  WorldObject* NearestMonster(Place& place, TilePos from, const AltarRun& run) {
    Combat& combat = Use<Combat>();
    WorldObject* nearest = nullptr;
    for (const int monster_id : run.wave_monsters) {
      WorldObject* monster = place.Find(monster_id);
      if (monster == nullptr || !combat.IsAlive(*monster)) continue;
      if (nearest == nullptr || Distance(from, monster->Tile()) < Distance(from, nearest->Tile()))
        nearest = monster;
    }
    return nearest;
  }

  void ClearWave(Player& player) {
    const auto found = runs_.find(&player);
    if (found == runs_.end()) return;
    if (Place* place = Use<World>().FindPlace(kScene, found->second.key)) {
      Use<Combat>().StrikeDown(*place, &World::ObjectOf(player), found->second.wave_monsters);
    }
  }

  void Finish(Player& player, bool passed) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || found->second.kick_out != 0) return;
    AltarRun& run = found->second;
    run.role.is_leave_fb = 1;
    run.role.is_pass = passed ? 1 : 0;
    run.role.pass_time = static_cast<int>(Now() - run.start);
    // A cleared altar rates the run against a day's best of two hundred kills.
    run.role.exp_percent = passed ? std::min(100, run.role.kill_monster_count / 2) : 0;
    // A failed run puts the player out at once; a passed one lets the result be read first.
    run.kick_out = passed ? Now() + kKickOutSeconds : Now();
    SendWaves(player, run, true);
    SendRole(player, run);
    // After the result, which the client reads against the day's assist rewards as they stood
    // for this run, not as its own reward has left them.
    GiveWaveReward(player, run);
    if (!passed) {
      runs_.erase(found);
      return;
    }
    player.Send(SCSceneFbTimeOut{.time_out = run.kick_out});
  }

  // Both records of the run: the one over the scene and the wave record of the task follow.
  void SendAll(Player& player, const AltarRun& run) {
    player.Send(SCWuJinJiTanAllInfo{.data = {.curr_wave_index = run.wave,
                                             .prepare_end_timestamp = run.start + kPrepareSeconds,
                                             .finish_timestamp = run.start + kRunSeconds}});
    SendWaves(player, run);
  }

  // A guest's copy is its host's: its waves, their monsters and its opener.
  const AltarRun& CopyOf(const AltarRun& run) const {
    const auto host = runs_.find(run.host);
    return host != runs_.end() ? host->second : run;
  }

  int64_t OpenerOf(const Player& player, const AltarRun& run) const {
    return run.host != nullptr ? run.host->role.role_id : player.role.role_id;
  }

  // Waves from 0, and -1 while the altar prepares, so that the goals count the waves as the panel
  // over the scene does. Every wave must fall before the run ends.
  void SendWaves(Player& player, const AltarRun& run, bool finished = false) {
    const AltarRun& copy = CopyOf(run);
    const int64_t end = run.start + kRunSeconds;
    player.Send(SCTeamWujinjitanFbInfo{
        .time_out_stamp = finished ? run.kick_out : end,
        .is_finish = finished ? 1 : 0,
        .is_pass = run.role.is_pass,
        .pass_time = finished ? run.role.pass_time : static_cast<int>(Now() - run.start),
        .cur_wave = run.wave - 1,
        .cur_wave_finish_time = end,
        .wave_remain_monster_num = static_cast<int>(copy.wave_monsters.size()),
        .opener_roleid = OpenerOf(player, run)});
  }

  // The reward of the wave reached, once, as the run ends: the opener's, or the assist's while
  // the day's assist rewards last, each paid using one up.
  void GiveWaveReward(Player& player, const AltarRun& run) {
    const int reached = run.wave - 1;
    if (reached < 0) return;
    const auto& waves = Table<WujinjitanTeamFbTable>().wave;
    const auto row = std::ranges::find(waves, reached, &WujinjitanWaveRow::wave);
    if (row == waves.end()) return;
    const bool opener = run.host == nullptr;
    if (!opener && !Use<TeamFbDayCounts>().TakeAssistReward(player, TEAM_TYPE::WUJINJITAN)) return;
    Use<Bag>().GiveOrKeep(player, {opener ? row->open_reward : row->assist_reward});
  }

  static void SendRole(Player& player, const AltarRun& run) {
    player.Send(SCWuJinJiTanRoleInfo{.data = run.role});
  }

  std::map<Player*, AltarRun> runs_;
};

}  // namespace

REGISTER_FEATURE(Wujinjitan);

}  // namespace corvanth::practice
