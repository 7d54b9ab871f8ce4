// The realm bosses of the cross-server grounds, as the home server hears of them: each layer's
// bosses, treasure crystals and elite monsters, who killed which boss, and which bosses a player
// follows. The grounds themselves lie on another server, so the records are the stand-in's own.

#include <map>
#include <vector>

#include "practice/features/character/roles.h"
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
// Treasure crystals come on the half hour; a slain elite monster is back ten minutes on.
constexpr int64_t kCrystalRound = 30 * kMinute;
constexpr int64_t kEliteBack = 10 * kMinute;

struct CrossBossCfg {
  int layer = 0;
  int boss_index = 0;
  int boss_id = 0;
  FIELDS(layer, boss_index, boss_id)
};

struct CrossOther {
  int daily_boss_num = 0;
  int treasure_crystal_gather_times = 0;
  int ordinary_crystal_gather_times = 0;
  int treasure_crystal_flush_num = 0;
  FIELDS(daily_boss_num, treasure_crystal_gather_times, ordinary_crystal_gather_times,
         treasure_crystal_flush_num)
};

struct CrossBossSheets {
  static constexpr TableName kTable{.name = "cross_boss_auto", .partial = true};
  std::vector<CrossOther> other;
  std::vector<CrossBossCfg> boss_cfg;
  FIELDS(other, boss_cfg)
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
  }

  void OnLeave(Player& player) override { followed_.erase(&player); }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  const CrossOther& Other() const {
    static const CrossOther kNone;
    const std::vector<CrossOther>& rows = Table<CrossBossSheets>().other;
    return rows.empty() ? kNone : rows.front();
  }

  const CrossBossCfg* BossOf(int boss_id) const {
    for (const CrossBossCfg& row : Table<CrossBossSheets>().boss_cfg) {
      if (row.boss_id == boss_id) return &row;
    }
    return nullptr;
  }

  // A fresh day: every count is whole, and one boss of three already fell.
  SCCrossBossPlayerInfo PlayerInfoOf(Player& player) {
    std::vector<uint32_t>& words = followed_[&player];
    words.resize(kLayers);
    const CrossOther& other = Other();
    return {.left_ordinary_crystal_gather_times = other.ordinary_crystal_gather_times,
            .left_can_kill_boss_num = other.daily_boss_num - 1,
            .left_treasure_crystal_gather_times = other.treasure_crystal_gather_times,
            .concern_flag = words};
  }

  // Crystals and the elite monster stand; the next crystals come on the half hour.
  SCCrossBossSceneInfo SceneInfoOf(int layer) const {
    const int64_t now = Now();
    SCCrossBossSceneInfo info{
        .layer = layer,
        .left_treasure_crystal_num = Other().treasure_crystal_flush_num,
        .treasure_crystal_next_flush_timestamp = now + kCrystalRound - now % kCrystalRound,
        .left_monster_count = layer,
        .monster_next_flush_timestamp = now + kEliteBack};
    for (const CrossBossCfg& row : Table<CrossBossSheets>().boss_cfg) {
      if (row.layer != layer) continue;
      const bool down = row.boss_index > 1;
      info.boss_list.push_back({.boss_id = row.boss_id,
                                .is_exist = down ? 0 : 1,
                                .next_flush_time = down ? now + kDownFor * kMinute : 0});
    }
    return info;
  }

  void SendKills(Player& player, int boss_id) {
    const CrossBossCfg* boss = BossOf(boss_id);
    if (boss == nullptr) return player.Refuse("There is no such realm boss.");
    SCCrossBossBossKillRecord record;
    for (const Kill& kill : KillsOf(boss->boss_index)) {
      record.killer_record_list.push_back({.uuid = boss_id * 100 + kill.minutes_ago,
                                           .killer_name = kill.killer_name,
                                           .dead_timestamp = Now() - kill.minutes_ago * kMinute});
    }
    record.record_count = static_cast<int>(record.killer_record_list.size());
    player.Send(record);
  }

  void Follow(Player& player, int layer, int boss_id, bool following) {
    const CrossBossCfg* boss = BossOf(boss_id);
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

  std::map<Player*, std::vector<uint32_t>> followed_;  // A word a layer, from layer 1.
};

}  // namespace

REGISTER_FEATURE(BossCross);

}  // namespace corvanth::practice
