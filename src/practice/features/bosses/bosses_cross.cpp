// The realm bosses of the cross-server grounds: each layer's bosses, treasure crystals and elite
// monsters, who killed which boss, which bosses a player follows and how many of the day's boss
// kills count; and, on the cross server, the grounds themselves, whose bosses and elite monsters
// stand, fall and come back.

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "framework/tables/cross_boss_table.h"
#include "practice/features/arenas/cross_server.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/boss_cross.h"

namespace corvanth::practice {
namespace {

// The operations of CSCrossBossReq. The drop record is answered beside the sacred pickups.
constexpr int kAllInfo = 0;
constexpr int kKillRecord = 1;
constexpr int kConcern = 3;
constexpr int kUnconcern = 4;

constexpr int kLayers = 2;
constexpr int kFollowBits = 32;
constexpr int64_t kMinute = 60;
// Treasure crystals come on the half hour; a slain elite monster is back ten minutes on, unless
// the table says otherwise.
constexpr int64_t kCrystalRound = 30 * kMinute;
constexpr int64_t kEliteBack = 10 * kMinute;
// Those who follow a boss hear of its return this long before.
constexpr int64_t kForenoticeSeconds = 30;

// The boss kills of the day that count, up to the table's daily number.
struct RiftKillsState {
  static constexpr std::string_view kSaveName = "rift_kills";
  int day = 0;  // The open-server day that the count is of.
  int kills = 0;
  FIELDS(day, kills)
};

// Each a minutes-ago mark, so that the records read as recent whenever the server starts.
struct Kill {
  const char* killer_name;
  int64_t minutes_ago;
};

// The bosses' last kills, newest first, by the boss's place in its layer. The second boss of each
// layer is down and back in the minutes of kDownFor; the others stand.
const std::vector<Kill>& KillsOf(int boss_index) {
  static const std::vector<Kill> kFirst = {
      {"Moonlit Wanderer", 12}, {"Brannoc the Grey", 95}, {"Ysolde", 220}};
  static const std::vector<Kill> kSecond = {{"{wordcolor;ff0000;GM}", 4}, {"Tamsin Reed", 130}};
  return boss_index == 1 ? kFirst : kSecond;
}
constexpr int64_t kDownFor = 26;
constexpr size_t kKillsKept = 10;
// The client goes home from a cross-server ground whose activity is closed, and holds some channel
// queries back while a cross-server activity is open: so the rift is open while anyone stands in
// one of its rings, and only then.
constexpr int64_t kOpenForGood = int64_t{100} * 365 * 24 * 3600;

class BossCross : public Feature {
 public:
  explicit BossCross(Server& server) : Feature(server) {
    On<CSCrossBossReq>([this](Player& player, const CSCrossBossReq& request) {
      switch (request.opera_type) {
        case kAllInfo:
          player.Send(PlayerInfoOf(player));
          return player.Send(SceneInfoOf(request.param1));
        case kKillRecord:
          return SendKills(player, request.param2);
        case kConcern:
        case kUnconcern:
          return Follow(player, request.param1, request.param2, request.opera_type == kConcern);
      }
    });
    scope_ += Use<CrossServer>().grounds.Register(
        ACTIVITY_TYPE::KF_BOSS, [this](Player& player, int layer) { SendToGround(player, layer); });
    scope_ += Use<World>().place_opened.Connect([this](Place& place) { Populate(place); });
    scope_ += Use<World>().arrived.Connect([this](Player& player) {
      if (const CrossCrystalRow* ground = GroundOf(World::PlaceOf(player).SceneId())) {
        player.Send(PlayerInfoOf(player));
        player.Send(SceneInfoOf(ground->layer_index));
      }
    });
    scope_ += Use<Combat>().loot_vetoes.Add(
        [this](Player& player, const MonsterKill& kill) { return IsPastAllowance(player, kill); });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { OnKill(player, kill.monster_id); });
  }

  void OnLeave(Player& player) override { followed_.erase(&player); }

  void OnTick(double) override {
    if (is_open_ && !AnyoneInTheRift()) {
      Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_BOSS, 0);
      is_open_ = false;
    }
    for (const CrossBossCfgRow& row : Table<CrossBossTable>().boss_cfg) {
      int64_t& back_at = DownUntil(row);
      if (back_at != 0 && back_at - Now() <= kForenoticeSeconds) Forenotice(row, back_at);
      if (back_at == 0 || back_at > Now()) continue;
      back_at = 0;
      Place* place = PlaceOfLayer(row.layer);
      if (place == nullptr) continue;
      Spawn(*place, row);
      TellGround(*place, row.layer);
    }
    const std::vector<CrossMonsterRow>& elites = Table<CrossBossTable>().monster_cfg;
    for (size_t index = 0; index < elites.size(); ++index) {
      const auto down = elite_back_.find(index);
      if (down == elite_back_.end() || down->second > Now()) continue;
      elite_back_.erase(down);
      Place* place = PlaceOfLayer(elites[index].layer);
      if (place == nullptr) continue;
      SpawnElite(*place, elites[index]);
      TellGround(*place, elites[index].layer);
    }
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  const CrossBossOtherRow& Other() const {
    static const CrossBossOtherRow kNone;
    const std::vector<CrossBossOtherRow>& rows = Table<CrossBossTable>().other;
    return rows.empty() ? kNone : rows.front();
  }

  const CrossCrystalRow* LayerOf(int layer) const {
    for (const CrossCrystalRow& row : Table<CrossBossTable>().layer_cfg) {
      if (row.layer_index == layer) return &row;
    }
    return nullptr;
  }

  Place* PlaceOfLayer(int layer) {
    const CrossCrystalRow* ground = LayerOf(layer);
    return ground ? Use<World>().FindPlace(ground->scene_id, 0) : nullptr;
  }

  const CrossCrystalRow* GroundOf(int scene_id) const {
    for (const CrossCrystalRow& row : Table<CrossBossTable>().layer_cfg) {
      if (row.scene_id == scene_id) return &row;
    }
    return nullptr;
  }

  // A layer that the ground lacks sends the player to the first.
  void SendToGround(Player& player, int layer) {
    const std::vector<CrossCrystalRow>& layers = Table<CrossBossTable>().layer_cfg;
    const CrossCrystalRow* ground = LayerOf(layer);
    if (ground == nullptr && !layers.empty()) ground = &layers.front();
    if (ground == nullptr) return player.Refuse("The rift is closed.");
    if (!std::exchange(is_open_, true)) {
      Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_BOSS, kOpenForGood);
    }
    Use<World>().Teleport(player, ground->scene_id, TilePos{ground->entry_x, ground->entry_y});
  }

  bool AnyoneInTheRift() const {
    for (Player* player : server_.Players()) {
      if (GroundOf(World::PlaceOf(*player).SceneId()) != nullptr) return true;
    }
    return false;
  }

  // When the boss is back, 0 while it stands. The second boss of each layer is down at first and
  // back a while later, so that a fresh ground shows both states.
  int64_t& DownUntil(const CrossBossCfgRow& row) {
    const auto [found, fresh] = down_until_.try_emplace(row.boss_id, 0);
    if (fresh && row.boss_index > 1) found->second = Now() + kDownFor * kMinute;
    return found->second;
  }

  void Spawn(Place& place, const CrossBossCfgRow& row) {
    Use<Inhabitants>().SpawnMonster(place, row.boss_id, {row.flush_pos_x, row.flush_pos_y});
  }

  void SpawnElite(Place& place, const CrossMonsterRow& row) {
    Use<Inhabitants>().SpawnMonster(place, row.monster_id, {row.pos_x, row.pos_y});
  }

  void Populate(Place& place) {
    const CrossCrystalRow* ground = GroundOf(place.SceneId());
    if (ground == nullptr || place.Key() != 0) return;
    for (const CrossBossCfgRow& row : Table<CrossBossTable>().boss_cfg) {
      if (row.layer == ground->layer_index && DownUntil(row) == 0) Spawn(place, row);
    }
    const std::vector<CrossMonsterRow>& elites = Table<CrossBossTable>().monster_cfg;
    for (size_t index = 0; index < elites.size(); ++index) {
      const bool stands = !elite_back_.contains(index);
      if (elites[index].layer == ground->layer_index && stands) SpawnElite(place, elites[index]);
    }
  }

  int64_t BackAfter() const {
    return Other().monster_flush_time_s > 0 ? Other().monster_flush_time_s : kEliteBack;
  }

  void TellGround(Place& place, int layer) {
    const SCCrossBossSceneInfo info = SceneInfoOf(layer);
    for (Player* there : place.Players()) there->Send(info);
  }

  void OnKill(Player& player, int monster_id) {
    Place& place = World::PlaceOf(player);
    const CrossCrystalRow* ground = GroundOf(place.SceneId());
    if (ground == nullptr) return;
    if (const std::optional<size_t> elite = StandingElite(ground->layer_index, monster_id)) {
      elite_back_[*elite] = Now() + BackAfter();
      return TellGround(place, ground->layer_index);
    }
    const CrossBossCfgRow* boss = BossOf(monster_id);
    if (boss == nullptr || boss->layer != ground->layer_index) return;
    DownUntil(*boss) = Now() + BackAfter();
    CountKill(player);
    const RoleVo& killer = Use<Roles>().Vo(player);
    std::vector<CrossBossKiller>& kills = fresh_kills_[monster_id];
    kills.insert(kills.begin(),
                 CrossBossKiller{
                     .uuid = killer.role_id, .killer_name = killer.name, .dead_timestamp = Now()});
    if (kills.size() > kKillsKept) kills.pop_back();
    TellGround(place, ground->layer_index);
  }

  // The row of a standing elite monster of the layer.
  std::optional<size_t> StandingElite(int layer, int monster_id) const {
    const std::vector<CrossMonsterRow>& elites = Table<CrossBossTable>().monster_cfg;
    for (size_t index = 0; index < elites.size(); ++index) {
      const CrossMonsterRow& row = elites[index];
      if (row.layer == layer && row.monster_id == monster_id && !elite_back_.contains(index)) {
        return index;
      }
    }
    return std::nullopt;
  }

  // Today's count, from 0 on each new day.
  int& KillsToday(Player& player) {
    RiftKillsState& state = player.State<RiftKillsState>();
    const int today = Use<Calendar>().OpenDay();
    if (std::exchange(state.day, today) != today) state.kills = 0;
    return state.kills;
  }

  // A boss of the ground felled once the day's number is full drops nothing for its killer.
  bool IsPastAllowance(Player& player, const MonsterKill& kill) {
    const CrossCrystalRow* ground = GroundOf(World::PlaceOf(player).SceneId());
    const CrossBossCfgRow* boss = BossOf(kill.monster_id);
    return ground && boss && boss->layer == ground->layer_index &&
           KillsToday(player) >= Other().daily_boss_num;
  }

  // A kill past the day's number still fells the boss, but the count stays full.
  void CountKill(Player& player) {
    int& kills = KillsToday(player);
    if (kills >= Other().daily_boss_num) return;
    ++kills;
    player.Send(PlayerInfoOf(player));
  }

  const CrossBossCfgRow* BossOf(int boss_id) const {
    for (const CrossBossCfgRow& row : Table<CrossBossTable>().boss_cfg) {
      if (row.boss_id == boss_id) return &row;
    }
    return nullptr;
  }

  // The gathers are whole each day. The kill count, despite its field's name, is of the kills
  // made: the client shows it against the table's daily number.
  SCCrossBossPlayerInfo PlayerInfoOf(Player& player) {
    std::vector<uint32_t>& words = followed_[&player];
    words.resize(kLayers);
    const CrossBossOtherRow& other = Other();
    return {.left_ordinary_crystal_gather_times = other.ordinary_crystal_gather_times,
            .left_can_kill_boss_num = KillsToday(player),
            .left_treasure_crystal_gather_times = other.treasure_crystal_gather_times,
            .concern_flag = words};
  }

  // The crystals stand and the next come on the half hour. The elite monsters are counted as
  // they stand; the next is back when the first that fell returns, or a round on while all stand.
  SCCrossBossSceneInfo SceneInfoOf(int layer) {
    const int64_t now = Now();
    SCCrossBossSceneInfo info{
        .layer = layer,
        .left_treasure_crystal_num = Other().treasure_crystal_flush_num,
        .treasure_crystal_next_flush_timestamp = now + kCrystalRound - now % kCrystalRound,
        .monster_next_flush_timestamp = now + BackAfter()};
    const std::vector<CrossMonsterRow>& elites = Table<CrossBossTable>().monster_cfg;
    int64_t first_back = 0;
    for (size_t index = 0; index < elites.size(); ++index) {
      if (elites[index].layer != layer) continue;
      const auto down = elite_back_.find(index);
      if (down == elite_back_.end()) {
        ++info.left_monster_count;
      } else if (first_back == 0 || down->second < first_back) {
        first_back = down->second;
      }
    }
    if (first_back != 0) info.monster_next_flush_timestamp = first_back;
    for (const CrossBossCfgRow& row : Table<CrossBossTable>().boss_cfg) {
      if (row.layer != layer) continue;
      const int64_t back_at = DownUntil(row);
      info.boss_list.push_back(
          {.boss_id = row.boss_id, .is_exist = back_at == 0 ? 1 : 0, .next_flush_time = back_at});
    }
    return info;
  }

  void SendKills(Player& player, int boss_id) {
    const CrossBossCfgRow* boss = BossOf(boss_id);
    if (boss == nullptr) return player.Refuse("There is no such realm boss.");
    SCCrossBossBossKillRecord record;
    record.killer_record_list = fresh_kills_[boss_id];
    for (const Kill& kill : KillsOf(boss->boss_index)) {
      record.killer_record_list.push_back({.uuid = boss_id * 100 + kill.minutes_ago,
                                           .killer_name = kill.killer_name,
                                           .dead_timestamp = Now() - kill.minutes_ago * kMinute});
    }
    record.record_count = static_cast<int>(record.killer_record_list.size());
    player.Send(record);
  }

  bool Follows(Player& player, const CrossBossCfgRow& boss) {
    std::vector<uint32_t>& words = followed_[&player];
    words.resize(kLayers);
    if (boss.layer < 1 || boss.layer > kLayers || boss.boss_index < 1 ||
        boss.boss_index > kFollowBits)
      return false;
    return (words[static_cast<size_t>(boss.layer - 1)] >> (boss.boss_index - 1) & 1U) != 0;
  }

  // Once for each return.
  void Forenotice(const CrossBossCfgRow& boss, int64_t back_at) {
    if (!noticed_.insert({boss.boss_id, back_at}).second) return;
    const SCCrossBossForenotice notice{
        .boss_id = boss.boss_id, .layer = boss.layer, .refresh_time = back_at};
    for (Player* anyone : server_.Players()) {
      if (Follows(*anyone, boss)) anyone->Send(notice);
    }
  }

  void Follow(Player& player, int layer, int boss_id, bool following) {
    const CrossBossCfgRow* boss = BossOf(boss_id);
    if (boss == nullptr || boss->layer != layer || layer < 1 || layer > kLayers ||
        boss->boss_index < 1 || boss->boss_index > kFollowBits) {
      return player.Refuse("That realm boss cannot be followed.");
    }
    std::vector<uint32_t>& words = followed_[&player];
    words.resize(kLayers);
    const uint32_t bit = 1U << (boss->boss_index - 1);
    uint32_t& word = words[static_cast<size_t>(layer - 1)];
    word = following ? (word | bit) : (word & ~bit);
    player.Send(PlayerInfoOf(player));
  }

  std::map<Player*, std::vector<uint32_t>> followed_;        // A word a layer, from layer 1.
  std::set<std::pair<int, int64_t>> noticed_;                // Boss and return told of.
  std::map<int, int64_t> down_until_;                        // By boss id.
  std::map<int, std::vector<CrossBossKiller>> fresh_kills_;  // By boss id, newest first.
  std::map<size_t, int64_t> elite_back_;  // When each fallen elite is back, by its row.
  bool is_open_ = false;
};

}  // namespace

REGISTER_FEATURE(BossCross);

}  // namespace corvanth::practice
