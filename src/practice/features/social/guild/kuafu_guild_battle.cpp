// The cross-server guild battle over six cities. The player's guild holds the Holy City and the
// Water City and may claim each city's chest once; the battle itself is fought in whichever city
// the player stands in, where the pillars change hands, the guild ranking moves and the player's
// personal score grows every few seconds.

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "practice/features/arenas/cross_server.h"
#include "practice/features/events/activities.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/kuafu_guild_battle.h"

namespace corvanth::practice {
namespace {

using namespace CROSS_GUILDBATTLE_OPERATE;

// IsCityScene treats every id from this one to kLastCityScene, both ends included, as a battle
// city, so the ids between them must all be city scenes.
constexpr int kMainCityScene = 770;
constexpr int kLastCityScene = 775;
constexpr int kCities = CROSS_GUILDBATTLE::CROSS_GUILDBATTLE_MAX_CITY;
constexpr int kHomeServer = 1;  // The practice server's own id.
constexpr int kHomePlatform = 0;
constexpr int64_t kBattleSeconds = 1800;
constexpr double kTickSeconds = 3;
constexpr int kScorePerTick = 35;  // A kill and an assist.
constexpr int kHolderChest = 28067;
constexpr int kHolderChestsMainCity = 2;
constexpr int64_t kDragonHp = 240000;
constexpr int64_t kPhoenixHp = 120000;
// The loss counts up to seven steps and then starts over, so a pillar loses at most 63000. A
// phoenix thus never drops below 57000, nor the dragon below 177000.
constexpr int64_t kHpLossPerTick = 9000;
// The cities that the player's guild holds.
constexpr int kOwnCities[] = {0, 3};
// Stands in for the guild's name on pillars and in the ranking when the player has no guild. The
// city list doesn't use it: there a guildless player's cities show as unheld.
constexpr const char* kNoGuild = "Azure Lotus";

// The name is a bare pointer, so it must point to text that lives as long as the table, as a
// string literal does.
struct RivalGuild {
  int guild_id;
  const char* name;
  int server_id;
};
// By city; a city without a rival and outside kOwnCities is unheld.
const std::map<int, RivalGuild> kRivalHolders = {{1, {902, "Iron Wolves", 17}},
                                                 {4, {905, "<Night> Owls", 23}}};
// SendSceneInfo indexes this by pillar number as well as by rank, so it needs at least as many
// names as a scene has pillars.
const std::array<const char*, 3> kRankRivals = {"Iron Wolves", "<Night> Owls", "Silver Tide"};

// Claims are the only part of the battle listed for saving. Score and ticks live in Fight and are
// lost when the player leaves the cities.
struct KfGuildBattleState {
  static constexpr std::string_view kSaveName = "kuafu_guild_battle";
  // With cities 0 and 3 both claimed the value is 1 + 8 = 9. One bit per city leaves room for 32
  // cities.
  uint32_t fetched = 0;  // Bit n: the chest of city n is claimed.
  FIELDS(fetched)
};

// Where the player fights now.
struct Fight {
  int scene_id = 0;
  // Drives the whole scene: pillar holders, pillar health and guild scores are all computed from
  // this count, so nothing else about them is stored.
  int ticks = 0;
  int score = 0;
  double next_tick = 0;
};

bool IsCityScene(int scene_id) { return scene_id >= kMainCityScene && scene_id <= kLastCityScene; }

// The main city shows in the middle of the top row.
int SortOf(int city) {
  // Cities 0 to 5 get places 2, 1, 3, 4, 5, 6. Cities 0 and 1 trade places and the rest keep their
  // order, so no two share a place.
  if (city == 0) return 2;
  if (city == 1) return 1;
  return city + 1;
}

}  // namespace

class KuafuGuildBattle : public Feature {
 public:
  explicit KuafuGuildBattle(Server& server) : Feature(server) {
    On(&KuafuGuildBattle::OnOperate);
    // The callbacks capture this, so their registrations are collected in scope_ instead of being
    // dropped here.
    scope_ += Use<CrossServer>().grounds.Register(
        ACTIVITY_TYPE::KF_GUILDBATTLE, [this](Player& player, int scene_id) {
          Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_GUILDBATTLE, kBattleSeconds);
          // A scene outside the battle range falls back to the main city, so the caller's scene id
          // needs no check beforehand.
          Use<World>().Teleport(player, IsCityScene(scene_id) ? scene_id : kMainCityScene);
        });
    scope_ += Use<World>().arrived.Connect([this](Player& player) { OnArrived(player); });
    // "kfguild:enter" goes to the Holy City at once; "kfguild:reset" makes every chest unclaimed.
    OnGm("kfguild", [this](Player& player, const GmArguments& words) {
      if (words.Word(0) == "enter") {
        Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_GUILDBATTLE, kBattleSeconds);
        Use<World>().Teleport(player, kMainCityScene);
        return;
      }
      if (words.Word(0) == "reset") {
        player.State<KfGuildBattleState>().fetched = 0;
        return SendInfo(player);
      }
      player.Refuse("kfguild takes enter or reset.");
    });
  }

  // The map is keyed by raw pointer and OnTick dereferences each key, so the entry has to go when
  // the player does.
  void OnLeave(Player& player) override { fights_.erase(&player); }

  void OnTick(double) override {
    const double now = server_.Now();
    for (auto& [player, fight] : fights_) {
      if (now < fight.next_tick) continue;
      // The next tick is counted from now, not from the time it was due, so a late update shifts
      // the rhythm and missed ticks are not made up. One due at 3.0 but run at 3.2 is followed by
      // one at 6.2.
      fight.next_tick = now + kTickSeconds;
      ++fight.ticks;
      fight.score += kScorePerTick;
      player->Send(SCCrossGuildBattleNotifyInfo{.notify_type = 1, .param_1 = fight.score});
      SendSceneInfo(*player, fight);
    }
  }

 private:
  void OnArrived(Player& player) {
    const int scene_id = World::PlaceOf(player).SceneId();
    if (!IsCityScene(scene_id)) {
      fights_.erase(&player);
      return;
    }
    // Moving from one city to another finds the existing entry, so score and ticks carry over.
    // Only arriving outside the cities, or leaving the server, starts them again from zero.
    Fight& fight = fights_[&player];
    fight.scene_id = scene_id;
    // A full interval must pass after each arrival before points come, so changing city restarts
    // the wait.
    fight.next_tick = server_.Now() + kTickSeconds;
    player.Send(SCCrossGuildBattleNotifyInfo{.param_1 = fight.score});
    SendSceneInfo(player, fight);
  }

  std::string OwnGuildName(Player& player) {
    const GuildRecord* guild = Use<Guild>().GuildOf(player.role.role_id);
    return guild ? guild->name : std::string(kNoGuild);
  }

  static bool OwnsCity(int city) {
    return std::ranges::find(kOwnCities, city) != std::end(kOwnCities);
  }

  void SendInfo(Player& player) {
    const GuildRecord* guild = Use<Guild>().GuildOf(player.role.role_id);
    SCCrossGuildBattleInfo info{.guild_reward_flag = player.State<KfGuildBattleState>().fetched};
    for (int city = 0; city < kCities; ++city) {
      // The index sent is one higher than the city number used here, while OnOperate reads param1
      // as the number counted from zero.
      CrossGuildBattleCityInfo entry{.index = city + 1, .sort = SortOf(city)};
      if (OwnsCity(city) && guild != nullptr) {
        entry.guild_id = guild->guild_id;
        entry.guild_name = guild->name;
        entry.server_id = kHomeServer;
        entry.plat_type = kHomePlatform;
      } else if (const auto rival = kRivalHolders.find(city); rival != kRivalHolders.end()) {
        entry.guild_id = rival->second.guild_id;
        entry.guild_name = rival->second.name;
        entry.server_id = rival->second.server_id;
        entry.plat_type = kHomePlatform;
      }
      info.kf_battle_list.push_back(entry);
    }
    player.Send(info);
  }

  void OnOperate(Player& player, const CSCrossGuildBattleOperate& request) {
    if (request.req_type == CROSS_GUILDBATTLE_OPERATE_REQ_INFO) return SendInfo(player);
    if (request.req_type != CROSS_GUILDBATTLE_OPERATE_FETCH_REWARD) {
      return player.Refuse("No such operation.");
    }
    const int city = request.param1;
    // This range check must come before the shift below, which is undefined for a negative or too
    // large count.
    if (city < 0 || city >= kCities) return player.Refuse("There is no such city.");
    if (!OwnsCity(city) || Use<Guild>().GuildOf(player.role.role_id) == nullptr) {
      return player.Refuse("Your guild does not hold that city.");
    }
    KfGuildBattleState& state = player.State<KfGuildBattleState>();
    const uint32_t bit = 1U << static_cast<unsigned>(city);
    if ((state.fetched & bit) != 0) return player.Refuse("The chest is claimed already.");
    const int chests = city == 0 ? kHolderChestsMainCity : 1;
    // The claim is marked only after the chests are given, so a failed Give leaves the city
    // claimable. Marking first would cost the player the chest.
    if (!Use<Bag>().Give(player, kHolderChest, chests)) return;
    state.fetched |= bit;
    SendInfo(player);
  }

  void SendSceneInfo(Player& player, const Fight& fight) {
    const bool main_city = fight.scene_id == kMainCityScene;
    const int first_pillar = main_city ? 1201 : 1204;
    const std::string own = OwnGuildName(player);
    SCCrossGuildBattleSceneInfo info;
    for (int i = 0; i < CROSS_GUILDBATTLE::CROSS_GUILDBATTLE_MAX_FLAG_IN_SCENE; ++i) {
      const int64_t max_hp = i == 0 ? kDragonHp : kPhoenixHp;
      CrossGuildBattleFlagInfo pillar{.monster_id = first_pillar + i, .max_hp = max_hp};
      // The pillars change hands as the battle goes on: ours, a rival's, then nobody's.
      const int holder = (fight.ticks / 4 + i) % 3;
      if (holder == 0) {
        pillar.guild_name = own;
        pillar.plat_type = kHomePlatform;
        pillar.server_id = kHomeServer;
      } else if (holder == 1) {
        pillar.guild_name = kRankRivals[static_cast<size_t>(i)];
        pillar.plat_type = kHomePlatform;
        pillar.server_id = 17;
      }
      // The pillar number offsets the cycle, so the pillars don't lose health in step. At tick 6
      // pillar 1 is seven steps down, at 120000 - 63000 = 57000. The floor of a fifth would only
      // matter with a larger loss per tick.
      pillar.cur_hp =
          std::max<int64_t>(max_hp / 5, max_hp - kHpLossPerTick * ((fight.ticks + i) % 8));
      info.flag_list.push_back(pillar);
    }
    info.guild_join_num_list = {5, 3, 2, 4, 1, 2};
    const int own_score = 600 + 45 * fight.ticks;
    info.rank_list = {{.guild_name = own, .score = own_score, .own_num = 1},
                      {.guild_name = kRankRivals[0], .score = 520 + 40 * fight.ticks, .own_num = 1},
                      {.guild_name = kRankRivals[1], .score = 300 + 30 * fight.ticks, .own_num = 1},
                      {.guild_name = kRankRivals[2], .score = 120 + 10 * fight.ticks}};
    // Highest score first. With the present formulas the list is already in order, 600, 520, 300,
    // 120 at tick 0, and the sort keeps it right if they change.
    std::ranges::stable_sort(info.rank_list, std::greater{}, &CrossGuildBattleRankItem::score);
    info.rank_list_count = static_cast<int>(info.rank_list.size());
    player.Send(info);
  }

  std::map<Player*, Fight> fights_;
};

REGISTER_FEATURE(KuafuGuildBattle);

}  // namespace corvanth::practice
