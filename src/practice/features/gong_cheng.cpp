// The siege of the capital: entering its room takes the role onto the siege field, where scores,
// the flag's hit points and the guilds' ranking come every few seconds until the battle ends.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "practice/features/activities.h"
#include "practice/features/guild.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/gong_cheng.h"

namespace corvanth::practice {
namespace {

constexpr int kSiegeScene = 1600;
constexpr double kInfoSeconds = 3;
constexpr double kBattleSeconds = 90;
constexpr int64_t kFlagMaxHp = 200'000;
constexpr int64_t kFlagLossPerInfo = 6'000;
constexpr int kScorePerInfo = 45;
// The guild that holds the capital, and the other attackers of the practice battle.
constexpr int kDefendingGuild = 9001;
struct RivalGuild {
  int guild_id;
  std::string_view name;
  int score_per_info;
};
constexpr RivalGuild kRivals[] = {
    {kDefendingGuild, "Iron Wardens", 70}, {9002, "Crimson Lotus", 40}, {9003, "Ashen Court", 25}};

struct Battle {
  double started = 0;
  double next_info = 0;
  int ticks = 0;
};

// One siege per role in the scene; its state lives until the role leaves the field.
class GongCheng : public Feature {
 public:
  explicit GongCheng(Server& server) : Feature(server) {
    scope_ += Use<Activities>().entries.Register(
        ACTIVITY_TYPE::GONGCHENGZHAN,
        [this](Player& player, int) { Use<World>().Teleport(player, kSiegeScene); });
    scope_ += Use<World>().arrived.Connect([this](Player& player) {
      if (World::PlaceOf(player).SceneId() != kSiegeScene) {
        battles_.erase(&player);
        return;
      }
      battles_[&player] = {.started = server_.Now(), .next_info = server_.Now()};
    });
    On(&GongCheng::OnBuyWeapon);
  }

  void OnLeave(Player& player) override { battles_.erase(&player); }

  void OnTick(double) override {
    std::vector<Player*> ended;
    for (auto& [player, battle] : battles_) {
      if (server_.Now() < battle.next_info) continue;
      battle.next_info = server_.Now() + kInfoSeconds;
      ++battle.ticks;
      SendSceneInfo(*player, battle);
      if (server_.Now() - battle.started >= kBattleSeconds) ended.push_back(player);
    }
    for (Player* player : ended) End(*player);
  }

 private:
  void SendSceneInfo(Player& player, const Battle& battle) {
    const int own_score = battle.ticks * kScorePerInfo;
    const GuildRecord* guild = Use<Guild>().GuildOf(player.role.role_id);
    SCGongchengzhanSceneInfo info{
        .self_score = own_score,
        .self_kill_num = battle.ticks / 2,
        .self_assist_num = battle.ticks,
        .shoufang_camp = kDefendingGuild,
        .flag_curhp = std::max<int64_t>(0, kFlagMaxHp - kFlagLossPerInfo * battle.ticks),
        .flag_maxhp = kFlagMaxHp,
        .self_guild_score = own_score,
        .self_guild_name = guild ? guild->name : std::string()};
    for (const RivalGuild& rival : kRivals) {
      info.rank_list.push_back(
          {rival.guild_id, std::string(rival.name), rival.score_per_info * battle.ticks});
    }
    if (guild != nullptr) {
      info.rank_list.push_back({guild->guild_id, guild->name, own_score});
    }
    std::ranges::stable_sort(info.rank_list, std::greater{}, &GczGuildRankItem::score);
    info.guild_rank_count = static_cast<int>(info.rank_list.size());
    player.Send(info);
  }

  void End(Player& player) {
    const Battle battle = battles_[&player];
    battles_.erase(&player);
    const int own_score = battle.ticks * kScorePerInfo;
    player.Send(SCGongchengzhanEndInfo{.self_score = own_score,
                                       .self_rank = 2,
                                       .win_camp = kDefendingGuild,
                                       .get_bind_coin = 50'000,
                                       .get_exp = 12'000'000,
                                       .get_honour = 800});
  }

  // The shop's goods are the server's to decide; the practice quartermaster has none in stock.
  void OnBuyWeapon(Player& player, const CSGCZBuyWeaponReq&) {
    player.Refuse("The siege quartermaster has nothing for sale yet.");
  }

  std::map<Player*, Battle> battles_;
};

}  // namespace

REGISTER_FEATURE(GongCheng);

}  // namespace corvanth::practice
