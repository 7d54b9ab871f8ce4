// The siege of the capital: entering its room takes the role onto the siege field, where scores,
// the flag's hit points and the guilds' ranking come every few seconds until the battle ends. Its
// quartermaster sells shapes, engines and war skills for siege writs; the skills bought are cast
// from the siege's skill bar.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/format.h"
#include "practice/features/events/activities.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/fight.h"
#include "protocol/gong_cheng.h"

namespace corvanth::practice {
namespace {

constexpr int kSiegeScene = 1600;
constexpr double kInfoSeconds = 3;
constexpr int kFightersPerGuild = 2;
constexpr double kBattleSeconds = 90;
constexpr int64_t kFlagMaxHp = 200'000;
constexpr int64_t kFlagLossPerInfo = 6'000;
constexpr int kScorePerInfo = 45;
constexpr int kStormFromInfo = 15;
constexpr int kStormScorePerInfo = 60;
// The guild that holds the capital, and the other attackers of the practice battle.
constexpr int kDefendingGuild = 9001;
struct RivalGuild {
  int guild_id;
  std::string_view name;
  int score_per_info;
};
constexpr RivalGuild kRivals[] = {
    {kDefendingGuild, "Iron Wardens", 70}, {9002, "Crimson Lotus", 40}, {9003, "Ashen Court", 25}};

// The quartermaster's stock: every good costs siege writs.
constexpr int kSiegeWrit = 41001;
enum class Tab { kChange, kWeapon, kSkill };
struct Good {
  Tab tab;
  int weapon_id;
  std::string_view name;
  std::string_view desc;
  std::string_view bg_res;
  int writs;
  int monster_id;  // Shapes and weapons.
  int buy_times;
  int skill_index;  // Skills.
};
constexpr Good kGoods[] = {
    {Tab::kChange, 1, "Keep Warden",
     "Take the warden's stone hide: {wordcolor;ffd24a;+40%} defence.", "1", 4, 11, 3, 0},
    {Tab::kChange, 2, "Banner Knight", "Ride as the capital's banner knight: faster on the field.",
     "2", 6, 13, 2, 0},
    {Tab::kChange, 3, "Crucible Giant", "A giant of the forges, slow and hard to fell.", "3", 10, 9,
     1, 0},
    {Tab::kWeapon, 11, "Battering Ram", "Strikes the flag for {wordcolor;ffd24a;double} damage.",
     "4", 5, 8, 3, 0},
    {Tab::kWeapon, 12, "Iron Catapult", "Hurls stones over the walls at whoever guards them.", "5",
     8, 10, 2, 0},
    {Tab::kWeapon, 13, "Quench Ballista", "A bolt that pierces a line of defenders.", "6", 12, 7, 1,
     0},
    {Tab::kSkill, 21, "Rallying Horn", "Allies near you strike harder for 10 s.", "1", 2, 0, 5,
     901},
    {Tab::kSkill, 22, "Shield Wall", "Takes a third less damage for 8 s.", "2", 2, 0, 5, 902},
    {Tab::kSkill, 23, "Fire Pot", "Burns the ground at the target for 6 s.", "3", 3, 0, 3, 903},
    {Tab::kSkill, 24, "Grappling Hook", "Pulls the target to you.", "4", 3, 0, 3, 904},
    {Tab::kSkill, 25, "War Drum", "Quickens every ally in the area.", "5", 4, 0, 2, 905},
    {Tab::kSkill, 26, "Banner Call", "Heals allies around the flag.", "6", 5, 0, 1, 906},
};

// What a role has bought of the quartermaster, by good; and its skills, in the order bought. The
// veteran has the horn and the shield wall already.
struct SiegeShopState {
  static constexpr std::string_view kSaveName = "siege_shop";
  std::map<int, int> bought;
  std::vector<int> skills;  // weapon_ids of skill goods.
  FIELDS(bought, skills)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    bought = {{21, 1}, {22, 1}};
    skills = {21, 22};
  }
};

const Good* FindGood(int weapon_id) {
  for (const Good& good : kGoods) {
    if (good.weapon_id == weapon_id) return &good;
  }
  return nullptr;
}

struct Battle {
  double started = 0;
  double next_info = 0;
  int ticks = 0;
};

// One siege per role in the scene; its state lives until the role leaves the field.
class GongCheng : public Feature {
 public:
  explicit GongCheng(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{41001, 40}});
    scope_ += Use<Activities>().entries.Register(
        ACTIVITY_TYPE::GONGCHENGZHAN,
        [this](Player& player, int) { Use<World>().Teleport(player, kSiegeScene); });
    scope_ += Use<World>().arrived.Connect([this](Player& player) {
      if (World::PlaceOf(player).SceneId() != kSiegeScene) {
        battles_.erase(&player);
        return;
      }
      battles_[&player] = {.started = server_.Now(), .next_info = server_.Now()};
      Muster(World::PlaceOf(player));
    });
    scope_ += Use<World>().arrived.Connect([this](Player& player) {
      if (World::PlaceOf(player).SceneId() == kSiegeScene) SendSkills(player);
    });
    On(&GongCheng::OnBuyWeapon);
    On(&GongCheng::OnPerformSkill);
  }

  void OnEnter(Player& player) override {
    SendShop(player);
    SendSkills(player);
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
  // The player's guild storms the flag late, and passes the defenders near the end.
  static int GuildScore(const Battle& battle) {
    const int storming = std::max(0, battle.ticks - kStormFromInfo);
    return battle.ticks * kScorePerInfo + storming * kStormScorePerInfo;
  }

  // The guilds of the battle, best first.
  std::vector<GczGuildRankItem> Ranking(const Player& player, const Battle& battle) {
    std::vector<GczGuildRankItem> ranking;
    for (const RivalGuild& rival : kRivals) {
      ranking.push_back(
          {rival.guild_id, std::string(rival.name), rival.score_per_info * battle.ticks});
    }
    if (const GuildRecord* guild = Use<Guild>().GuildOf(player.role.role_id)) {
      ranking.push_back({guild->guild_id, guild->name, GuildScore(battle)});
    }
    std::ranges::stable_sort(ranking, std::greater{}, &GczGuildRankItem::score);
    return ranking;
  }

  void SendSceneInfo(Player& player, const Battle& battle) {
    const GuildRecord* guild = Use<Guild>().GuildOf(player.role.role_id);
    SCGongchengzhanSceneInfo info{
        .self_score = battle.ticks * kScorePerInfo,
        .self_kill_num = battle.ticks / 2,
        .self_assist_num = battle.ticks,
        .shoufang_camp = kDefendingGuild,
        .flag_curhp = std::max<int64_t>(0, kFlagMaxHp - kFlagLossPerInfo * battle.ticks),
        .flag_maxhp = kFlagMaxHp,
        .self_guild_score = GuildScore(battle),
        .self_guild_name = guild ? guild->name : std::string(),
        .rank_list = Ranking(player, battle)};
    info.guild_rank_count = static_cast<int>(info.rank_list.size());
    player.Send(info);
  }

  // The rival guilds' fighters, who come with the first player to reach the field: the holders of
  // the capital under its guard's mark, the other attackers under the attackers'.
  void Muster(Place& place) {
    for (auto& [obj_id, object] : place.Objects()) {
      if (object.player == nullptr && object.As<RoleVo>() != nullptr) return;
    }
    const TilePos entry = place.Config().entry_point;
    int made = 0;
    for (const RivalGuild& rival : kRivals) {
      for (int fighter = 0; fighter < kFightersPerGuild; ++fighter, ++made) {
        const int offset = (made % 2 == 0 ? 1 : -1) * (5 + 2 * made);
        WorldObject& bot =
            Use<Inhabitants>().SpawnBot(place, {entry.x + offset, entry.y + made % 3 * 2 - 2});
        RoleVo& vo = *bot.As<RoleVo>();
        vo.guild_id = rival.guild_id;
        vo.guild_name = std::string(rival.name);
        vo.special_param = rival.guild_id == kDefendingGuild ? 1 : 0;
        Use<World>().Announce(place, bot);
      }
    }
  }

  // The first guild takes the capital.
  void End(Player& player) {
    const Battle battle = battles_[&player];
    battles_.erase(&player);
    const std::vector<GczGuildRankItem> ranking = Ranking(player, battle);
    const GuildRecord* guild = Use<Guild>().GuildOf(player.role.role_id);
    int own_rank = 0;
    for (size_t place = 0; place < ranking.size(); ++place) {
      if (guild && ranking[place].guild_id == guild->guild_id)
        own_rank = static_cast<int>(place) + 1;
    }
    const int winner = ranking.empty() ? 0 : ranking.front().guild_id;
    player.Send(SCGongchengzhanEndInfo{.self_score = battle.ticks * kScorePerInfo,
                                       .self_rank = own_rank,
                                       .win_camp = winner,
                                       .get_bind_coin = 50'000,
                                       .get_exp = 12'000'000,
                                       .get_honour = 800});
    if (guild && winner == guild->guild_id) Use<Guild>().TakeCapital(winner);
  }

  void OnBuyWeapon(Player& player, const CSGCZBuyWeaponReq& request) {
    const Good* good = FindGood(request.item_seq);
    if (good == nullptr || request.num != 1)
      return player.Refuse("The quartermaster has no such good.");
    SiegeShopState& shop = player.State<SiegeShopState>();
    int& bought = shop.bought[good->weapon_id];
    if (bought >= good->buy_times) return player.Refuse("You have bought all you may of that.");
    if (!Use<Bag>().Take(player, kSiegeWrit, good->writs)) {
      return player.Refuse("You have too few siege writs.");
    }
    ++bought;
    if (good->tab == Tab::kSkill &&
        std::ranges::find(shop.skills, good->weapon_id) == shop.skills.end()) {
      shop.skills.push_back(good->weapon_id);
      SendSkills(player);
    }
    player.Notify(Format("Bought: %s.", good->name));
    SendShop(player);
  }

  // A bought siege skill, cast on the siege field, is only announced: the stand-in keeps no
  // siege combat of its own.
  void OnPerformSkill(Player& player, const CSPerformSkillReq& request) {
    if (request.is_specialskill != 1 || World::PlaceOf(player).SceneId() != kSiegeScene) return;
    for (int weapon_id : player.State<SiegeShopState>().skills) {
      const Good* good = FindGood(weapon_id);
      if (good && good->skill_index == request.skill_index) {
        return player.Notify(Format("%s!", good->name));
      }
    }
  }

  void SendShop(Player& player) {
    const SiegeShopState& shop = player.State<SiegeShopState>();
    SCGCZShopInfo info;
    for (const Good& good : kGoods) {
      GczShopGoods row{.weapon_id = good.weapon_id,
                       .name = std::string(good.name),
                       .desc = std::string(good.desc),
                       .bg_res = std::string(good.bg_res),
                       .stuff_item_id = kSiegeWrit,
                       .stuff_item_num = good.writs,
                       .monster_id = good.monster_id,
                       .buy_times = good.buy_times};
      // Nothing is said of a good that was never bought.
      if (const auto found = shop.bought.find(good.weapon_id); found != shop.bought.end()) {
        row.buy_count = found->second;
      }
      switch (good.tab) {
        case Tab::kChange:
          info.change_list.push_back(std::move(row));
          break;
        case Tab::kWeapon:
          info.weapon_list.push_back(std::move(row));
          break;
        case Tab::kSkill:
          info.skill_list.push_back(std::move(row));
          break;
      }
    }
    player.Send(info);
  }

  void SendSkills(Player& player) {
    SCGCZRoleSkillList list;
    for (int weapon_id : player.State<SiegeShopState>().skills) {
      if (const Good* good = FindGood(weapon_id)) {
        list.skill_list.push_back(
            {good->skill_index, std::string(good->name), std::string(good->bg_res)});
      }
    }
    player.Send(list);
  }

  std::map<Player*, Battle> battles_;
};

}  // namespace

REGISTER_FEATURE(GongCheng);

}  // namespace corvanth::practice
