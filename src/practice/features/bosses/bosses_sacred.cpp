/*
 * Keeps one shared boss per sacred layer and cycles it through hurt, death and return. Combat
 * signals feed OnHurt and OnKill, which tally damage by player name, log the killer and set the
 * return time; Advance, run each tick, sends the forenotice and spawns the boss again. Arrival
 * starts a player's stay clock, and the same tick sends out those whose time is up. Boss state is
 * held per layer and outlives a visit, while stay times and standings are held per player and
 * dropped in OnLeave.
 */
#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "framework/tables/sacred_boss_table.h"
#include "practice/features/arenas/cross_server.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/events/activities.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/boss_sacred.h"

namespace corvanth::practice {
namespace {

// The ground is open all day, every day: the client goes home from a cross activity that is not.
constexpr int64_t kOpenForGood = int64_t{100} * 365 * 24 * 3600;

// A role may stay this long in a sacred ground, and a fallen boss is back after the other.
constexpr int64_t kStaySeconds = 300;
constexpr int64_t kRespawnSeconds = 90;
// Those who follow a layer hear of its boss's return this long before.
constexpr int64_t kForenoticeSeconds = 30;
constexpr size_t kHurtPlaces = 3;
constexpr int kWholePercent = 100;
constexpr size_t kKillsKept = 10;
// Width of concern_flag. Layer n uses bit n, so layers 1 to 31 can be followed and bit 0 stays
// unused.
constexpr int kFollowBits = 32;

struct SacredKill {
  int64_t uuid = 0;
  std::string killer_name;
  int64_t dead_timestamp = 0;
};

// What one player has of the grounds today: the two tires and the layers followed.
struct SacredStanding {
  int boss_tire = 0;
  int join_tire = 0;
  // One bit for each followed layer: following layers 1 and 3 gives 2 + 8 = 10.
  uint32_t concern_flag = 0;
};

// The state of one layer's boss, and who has hurt it how much.
struct SacredLife {
  // When the boss is due back; 0 means no return is pending.
  int64_t next_flush_time = 0;
  bool forenoticed = false;  // Its followers have heard of the coming return.
  // The boss's hit points after the last hurt that was counted. OnHurt takes the next damage as
  // the drop from this value, so Spawn has to set it to full.
  int64_t hp_seen = 0;
  std::map<std::string, int64_t> hurt_by_name;
  // Those owed a tire at the next kill. These are bare pointers, so OnLeave must remove a player
  // who goes.
  std::set<Player*> fighters;
  std::deque<SacredKill> kills;  // Newest first.
};

// The sacred grounds: one boss a layer, the shares of its hurt told to everyone there, its return
// after a kill, and a limited stay.
class SacredBoss : public Feature {
 public:
  explicit SacredBoss(Server& server) : Feature(server) {
    On(&SacredBoss::OnSacredReq);
    scope_ += Use<World>().place_opened.Connect([this](Place& place) { Populate(place); });
    scope_ += Use<World>().arrived.Connect([this](Player& player) { OnArrived(player); });
    // Answers true for the sacred scenes, as their bosses are brought back by Advance on its own
    // clock and a second respawn would put two in one ground.
    scope_ += Use<Combat>().respawn_vetoes.Add(
        [this](Place& place) { return RowOfScene(place.SceneId()) != nullptr; });
    scope_ += Use<Combat>().hurt.Connect(
        [this](Place& place, WorldObject& attacker, WorldObject& target) {
          OnHurt(place, attacker, target);
        });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { OnKill(player, kill); });
    Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_SHENGYU_BOSS, kOpenForGood);
    // The crossing ends in the ground of the layer asked for.
    scope_ += Use<CrossServer>().grounds.Register(
        ACTIVITY_TYPE::KF_SHENGYU_BOSS, [this](Player& player, int layer) {
          const SacredBossLayerRow* row = RowOfLayer(layer);
          if (row == nullptr) return player.Refuse("No such sacred layer.");
          Use<World>().Teleport(player, row->scene_id);
        });
  }

  void OnTick(double) override {
    for (const SacredBossLayerRow& row : Table<SacredBossTable>().layer_cfg) Advance(row);
    for (Player* player : server_.Players()) SendOutIfTimeIsUp(*player);
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  // A null result also serves as the test that a scene is not a sacred ground.
  const SacredBossLayerRow* RowOfScene(int scene_id) const {
    for (const SacredBossLayerRow& row : Table<SacredBossTable>().layer_cfg) {
      if (row.scene_id == scene_id) return &row;
    }
    return nullptr;
  }

  // Reads the tile from text: "45,60" gives x 45 and y 60. Text without a comma gives the default
  // tile, and a part that is not a number reads as 0.
  static TilePos BossTile(const SacredBossLayerRow& row) {
    const size_t comma = row.boss_pos.find(',');
    if (comma == std::string::npos) return {};
    return {std::atoi(row.boss_pos.substr(0, comma).c_str()),
            std::atoi(row.boss_pos.substr(comma + 1).c_str())};
  }

  // Begins a new life for the layer's boss. The old damage tally is cleared here and not at the
  // kill, so SettleTires can still read it and late arrivals still see the last fight's shares. If
  // the spawn fails, hp_seen is 0.
  void Spawn(Place& place, const SacredBossLayerRow& row) {
    WorldObject* boss = Use<Inhabitants>().SpawnMonster(place, row.boss_id, BossTile(row));
    const MonsterVo* vo = boss ? boss->As<MonsterVo>() : nullptr;
    SacredLife& life = lives_[row.layer];
    life.hp_seen = vo ? vo->max_hp : 0;
    life.hurt_by_name.clear();
  }

  void Populate(Place& place) {
    const SacredBossLayerRow* row = RowOfScene(place.SceneId());
    // A ground that opens while its boss is still dead stays empty; Advance fills it when the time
    // comes.
    if (row && lives_[row->layer].next_flush_time <= Now()) Spawn(place, *row);
  }

  const SacredBossLayerRow* RowOfLayer(int layer) const {
    for (const SacredBossLayerRow& row : Table<SacredBossTable>().layer_cfg) {
      if (row.layer == layer) return &row;
    }
    return nullptr;
  }

  // The sacred drops go out with the answer to the cross-server drop record.
  void OnSacredReq(Player& player, const CSSacredBossReq& request) {
    using namespace SACRED_BOSS_OPERA_TYPE;
    // Has to come before the layer lookup, or a record request whose param1 names no layer would
    // be refused.
    if (request.type == SACRED_BOSS_OPERA_TYPE_DROP_RECORD) return;
    const SacredBossLayerRow* row = RowOfLayer(request.param1);
    if (!row) return player.Refuse("No such sacred layer.");
    switch (request.type) {
      case SACRED_BOSS_OPERA_TYPE_PLAYER_INFO:
        player.Send(PlayerInfoOf(player));
        return player.Send(SceneInfoOf(*row));
      case SACRED_BOSS_OPERA_TYPE_GET_FLUSH_INFO:
        return player.Send(SceneInfoOf(*row));
      case SACRED_BOSS_OPERA_TYPE_BOSS_KILL_RECORD:
        return player.Send(KillsOf(*row));
      case SACRED_BOSS_OPERA_TYPE_CONCERN_BOSS:
      case SACRED_BOSS_OPERA_TYPE_UNCONCERN_BOSS:
        return Follow(player, *row, request.type == SACRED_BOSS_OPERA_TYPE_CONCERN_BOSS);
      default:
        return player.Refuse("The sacred grounds do not know that request.");
    }
  }

  void Follow(Player& player, const SacredBossLayerRow& row, bool follows) {
    // Keeps the shift below within the 32 bits of the flag; shifting by 32 or more, or by a
    // negative count, is undefined.
    if (row.layer < 1 || row.layer >= kFollowBits)
      return player.Refuse("That layer cannot be followed.");
    const uint32_t bit = 1U << row.layer;
    uint32_t& flag = standings_[&player].concern_flag;
    flag = follows ? (flag | bit) : (flag & ~bit);
    player.Send(PlayerInfoOf(player));
  }

  SCSacredBossPlayerInfo PlayerInfoOf(Player& player) {
    const SacredStanding& standing = standings_[&player];
    // Looked up with find, so that asking for the info does not create a stay; without one the
    // leave time is sent as 0.
    const auto found = leave_times_.find(&player);
    return {.concern_flag = standing.concern_flag,
            .boss_tire = standing.boss_tire,
            .join_tire = standing.join_tire,
            .leave_timestamp = found == leave_times_.end() ? 0 : found->second};
  }

  SCSacredBossBossKillRecord KillsOf(const SacredBossLayerRow& row) {
    SCSacredBossBossKillRecord message{.layer = row.layer};
    for (const SacredKill& kill : lives_[row.layer].kills) {
      message.killer_record_list.push_back({.uuid = kill.uuid,
                                            .killer_name = kill.killer_name,
                                            .dead_timestamp = kill.dead_timestamp});
    }
    return message;
  }

  void OnArrived(Player& player) {
    const SacredBossLayerRow* row = RowOfScene(World::PlaceOf(player).SceneId());
    if (!row) return;
    // Each arrival in a sacred ground starts the stay afresh, even when coming from another layer.
    // It is set before the info goes out so that the message carries the new leave time.
    leave_times_[&player] = Now() + kStaySeconds;
    player.Send(PlayerInfoOf(player));
    player.Send(SceneInfoOf(*row));
    player.Send(HurtersOf(lives_[row->layer]));
  }

  SCSacredBossSceneInfo SceneInfoOf(const SacredBossLayerRow& row) {
    return {.layer = row.layer,
            .boss_info = {.boss_id = row.boss_id,
                          .next_flush_time = lives_[row.layer].next_flush_time}};
  }

  // The largest shares first, as percents of the boss's hit points.
  static SCSacredBossOwnBossInfoChange HurtersOf(const SacredLife& life) {
    std::vector<std::pair<std::string, int64_t>> ranked(life.hurt_by_name.begin(),
                                                        life.hurt_by_name.end());
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    // The divisor is the sum of all recorded hurt, including that of players below the listed
    // places. Hurts of 600, 300, 100 and 50 make 1050 and list as 57, 28 and 9 percent; the
    // division rounds down, so the shares need not reach 100.
    int64_t whole = 0;
    for (const auto& [name, hurt] : ranked) whole += hurt;
    SCSacredBossOwnBossInfoChange message;
    for (size_t place = 0; place < std::min(ranked.size(), kHurtPlaces); ++place) {
      const int percent =
          whole > 0 ? static_cast<int>(ranked[place].second * kWholePercent / whole) : 0;
      message.hurter_list.push_back({.index = static_cast<int>(place) + 1,
                                     .hurt_per = percent,
                                     .user_name = ranked[place].first});
    }
    return message;
  }

  void OnHurt(Place& place, WorldObject& attacker, WorldObject& target) {
    const SacredBossLayerRow* row = RowOfScene(place.SceneId());
    MonsterVo* boss = target.As<MonsterVo>();
    // Counts just the layer's own boss, and just hurt dealt by an attacker that has a player
    // behind it.
    if (!row || !boss || boss->monster_id != row->boss_id || !attacker.player) return;
    SacredLife& life = lives_[row->layer];
    // With 1000 seen before and 850 left now, the attacker is credited 150. The tally goes by
    // name, so it survives the player's leaving, unlike the fighters set.
    life.hurt_by_name[Use<Roles>().Vo(*attacker.player).name] += life.hp_seen - boss->hp;
    life.fighters.insert(attacker.player);
    life.hp_seen = boss->hp;
    const SCSacredBossOwnBossInfoChange hurters = HurtersOf(life);
    for (Player* there : place.Players()) there->Send(hurters);
  }

  void OnKill(Player& player, const MonsterKill& kill) {
    const SacredBossLayerRow* row = RowOfScene(World::PlaceOf(player).SceneId());
    if (!row || kill.monster_id != row->boss_id) return;
    SacredLife& life = lives_[row->layer];
    // A kill at 1000 sets the return to 1090, and the followers hear of it from 1060 on. Clearing
    // the forenoticed mark lets that notice go out again for this return.
    life.next_flush_time = Now() + kRespawnSeconds;
    life.forenoticed = false;
    const RoleVo& killer = Use<Roles>().Vo(player);
    life.kills.push_front(
        {.uuid = killer.role_id, .killer_name = killer.name, .dead_timestamp = Now()});
    // One kill is added at a time, so dropping one from the back is enough to hold the list at
    // ten.
    if (life.kills.size() > kKillsKept) life.kills.pop_back();
    SettleTires(life);
    const SCSacredBossSceneInfo info = SceneInfoOf(*row);
    for (Player* there : World::PlaceOf(player).Players()) there->Send(info);
  }

  // Everyone who fought takes a base tire; the largest share takes the rare one too.
  void SettleTires(SacredLife& life) {
    // On equal hurt the name that sorts first wins, since max_element keeps the first of equals
    // and the map is ordered by name. An empty tally gives end(), which is tested before use
    // below.
    const auto top =
        std::max_element(life.hurt_by_name.begin(), life.hurt_by_name.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    for (Player* fighter : life.fighters) {
      SacredStanding& standing = standings_[fighter];
      ++standing.join_tire;
      if (top != life.hurt_by_name.end() && Use<Roles>().Vo(*fighter).name == top->first) {
        ++standing.boss_tire;
      }
      fighter->Send(PlayerInfoOf(*fighter));
    }
    // Emptied so that the next kill charges just those who fought in that life.
    life.fighters.clear();
  }

  // Moves one layer's clock on. Nothing happens while no return is pending; otherwise the
  // followers are told once, and when the time is reached the boss is spawned and everyone there
  // gets the new scene info and an empty hurt list.
  void Advance(const SacredBossLayerRow& row) {
    SacredLife& life = lives_[row.layer];
    if (life.next_flush_time <= 0) return;
    if (!life.forenoticed && life.next_flush_time - Now() <= kForenoticeSeconds) {
      life.forenoticed = true;
      Forenotice(row, life.next_flush_time);
    }
    if (life.next_flush_time > Now()) return;
    // Set to 0 before the place is looked up: if the ground is not open, Populate finds no time
    // left to wait and spawns the boss when it opens.
    life.next_flush_time = 0;
    Place* place = Use<World>().FindPlace(row.scene_id, 0);
    if (!place) return;
    Spawn(*place, row);
    for (Player* there : place->Players()) {
      there->Send(SceneInfoOf(row));
      there->Send(HurtersOf(life));
    }
  }

  void Forenotice(const SacredBossLayerRow& row, int64_t back_at) {
    if (row.layer < 1 || row.layer >= kFollowBits) return;
    const SCSacredBossForenotice notice{
        .boss_id = row.boss_id, .layer = row.layer, .refresh_time = back_at};
    for (auto& [player, standing] : standings_) {
      // The shift binds tighter than the mask, so this reads the layer's own bit: a flag of 10
      // shifted by 3 gives 1, a follower of layer 3.
      if ((standing.concern_flag >> row.layer & 1U) != 0) player->Send(notice);
    }
  }

  void SendOutIfTimeIsUp(Player& player) {
    const auto found = leave_times_.find(&player);
    if (found == leave_times_.end() || found->second > Now()) return;
    leave_times_.erase(found);
    // A player who has already gone elsewhere keeps the old leave time until it runs out, so the
    // scene is checked before anyone is sent home.
    if (RowOfScene(World::PlaceOf(player).SceneId())) Use<World>().ReturnToOpenWorld(player);
  }

  void OnLeave(Player& player) override {
    leave_times_.erase(&player);
    standings_.erase(&player);
    for (auto& [layer, life] : lives_) life.fighters.erase(&player);
  }

  // Keyed by layer. An entry is made on first use with a return time of 0, which lets Populate
  // spawn a boss that has not yet been killed.
  std::map<int, SacredLife> lives_;
  std::map<Player*, int64_t> leave_times_;
  std::map<Player*, SacredStanding> standings_;
};

}  // namespace

REGISTER_FEATURE(SacredBoss);

}  // namespace corvanth::practice
