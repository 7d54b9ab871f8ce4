#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/maths.h"
#include "framework/tables/guild_tables.h"
#include "framework/tables/lingyu_shuishou_table.h"
#include "framework/tables/xian_meng_zhan_table.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/social/rank.h"
#include "practice/features/world/world.h"
#include "protocol/guild_war.h"

// The guild's wars as the stand-in knows them: the last siege's holders, where the veteran's
// guild keeps a town, the guild war's pairings and final order, a battle that a console
// command ends with its ranking, and the guild war's scene with its scores, calls and result.

namespace corvanth::practice {
namespace {

// The veteran's guild holds the fourth place, a town.
constexpr int kVeteranSiegePlace = 4;
// The city lord, a role the world only knows by id.
constexpr int64_t kCityLord = 7'800'000'001;
constexpr int kGuildsPerTier = 4;
constexpr int kTiers = 3;
constexpr int kMatchesPerTier = 2;
constexpr int kFightEnded = 0;    // GUILD_BATTLE_STATE_TYPE_ACTIVITY_END
constexpr int kFirstFightOn = 1;  // GUILD_BATTLE_STATE_TYPE_FIRST_FIGHT_ON
constexpr int kRankRequest = 0;   // GUILD_BATTLE_INFO_REQ_TYPE_RANK
constexpr int kMatchRequest = 1;  // GUILD_BATTLE_INFO_REQ_TYPE_MATCH
// The guild war's first five guilds hold a territory each.
constexpr int kTerritories = 5;

// The guild that last won the siege holds the capital; none until a siege has been won.
struct CapitalState {
  static constexpr std::string_view kSaveName = "capital";
  int guild_id = 0;
  FIELDS(guild_id)
};

// The state of the guild war, which the console moves on.
struct GuildWarState {
  static constexpr std::string_view kSaveName = "guild_war";
  int fight_state = kFirstFightOn;
  FIELDS(fight_state)
};

// The guild war's scene, while the console keeps it going: each role's figures by role id.
struct XianMengZhanState {
  static constexpr std::string_view kSaveName = "xianmengzhan";
  std::map<int64_t, SCXianMengZhanUserInfo> users;
  std::map<int64_t, double> last_calls;  // When each role last called its guild.
  FIELDS(users, last_calls)
};

// A call alerts every member, so even a paid one waits this long after the last.
constexpr double kCallSeconds = 10;

// The second guild of the list holds the centre, the veteran's guild the first defend area.
constexpr size_t kCentreHolder = 1;
constexpr int kVeteranArea = 0;
constexpr int kScoreStep = 170;
constexpr int kTopScore = 1800;
constexpr size_t kWarGuilds = 6;

}  // namespace

void Guild::RegisterWars() {
  // A member of a guild that holds a territory takes its reward once a day. The holder is read
  // from the guild war's order that the guild ranking gives this player, the list the territory
  // page lights its boxes from, so a lit box is paid and an unlit one refused.
  On<CSLingyuShuishouOperaReq>([this](Player& player, const CSLingyuShuishouOperaReq& request) {
    if (request.opera_type != LINGYUSHUISHOU_OPERA_TYPE::FETCH_XMZ_REWARD) return;
    const GuildRecord* guild = GuildOf(player.role.role_id);
    if (guild == nullptr) return player.Refuse("Join a guild first.");
    const std::vector<GuildRankItem> order = GuildWarOrder(server_, player);
    const auto held = std::ranges::find(order, guild->guild_id, &GuildRankItem::guild_id);
    const auto place = static_cast<int>(held - order.begin());
    const GuildRankRewardRow* row = held != order.end() && place < kTerritories
                                        ? FindBy(Table<LingyuShuishouTable>().guild_rank_reward,
                                                 &GuildRankRewardRow::rank, place)
                                        : nullptr;
    if (row == nullptr) return player.Refuse("Your guild holds no territory.");
    DayCounters& counters = Use<DayCounters>();
    if (counters.Get(player, DAYCOUNT_ID_XIANMENGZHAN_RANK_REWARD_TIMES) >= 1) {
      return player.Refuse("Today's territory reward is taken.");
    }
    const std::vector<ItemDataWrapper> reward = {
        row->reward_item,
        {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_COIN, .num = row->coin, .is_bind = 0},
        {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_YUANLI, .num = row->yuanli, .is_bind = 1}};
    if (!Use<Bag>().Give(player, reward)) return;
    counters.Add(player, DAYCOUNT_ID_XIANMENGZHAN_RANK_REWARD_TIMES);
  });
  On(&Guild::OnGongchengzhanOperate);
  On(&Guild::OnGuildBattleRankInfoReq);
  // "guildwar end" ends the guild war and hands out the final order; "guildwar start" opens it
  // again. "guildbattleend [win|lose] [away]" ends a battle and sends the player its ranking;
  // "away" leaves the player off it, as for a member who never fought.
  OnGm("guildwar", [this](Player& player, const GmArguments& words) {
    GuildWarState& war = server_.Shared<GuildWarState>();
    war.fight_state = words.Word(0) == "end" ? kFightEnded : kFirstFightOn;
    for (Player* member : server_.Players()) SendGuildWarMatches(*member);
    (void)player;
  });
  OnGm("guildbattleend", [this](Player& player, const GmArguments& words) {
    SendBattleEndRanking(player, words.Word(0) != "lose", words.Word(1) != "away");
  });
  // "xianmengzhan:scene" sends the guild war's scene; "xianmengzhan:call NAME" a member's call to
  // the player; "xianmengzhan:end" the result.
  On(&Guild::OnXianMengZhanGuildCall);
  On(&Guild::OnXianMengZhanGuildFollow);
  OnGm("xianmengzhan", [this](Player& player, const GmArguments& words) {
    if (words.Word(0) == "end") return SendXianMengZhanResult(player);
    if (words.Word(0) == "call") {
      const std::string caller = words.Word(1).empty() ? "Wren Hollow" : words.Word(1);
      return player.Send(SCXianMengZhanGuildCallNotice{.caller_name = caller});
    }
    SendXianMengZhanScene(player);
  });
}

void Guild::PushWars(Player& player) {
  SendSiegeInfo(player);
  SendGuildWarMatches(player);
}

// The first nine guilds hold the city and the towns, the veteran's own guild the fourth place;
// a guild that won a siege holds the city, first.
std::vector<GuildSiegeEntry> Guild::SiegeHolders() {
  std::vector<GuildSiegeEntry> holders;
  std::vector<const GuildRecord*> others;
  const GuildRecord* capital = Find(server_.Shared<CapitalState>().guild_id);
  if (capital != nullptr) {
    holders.push_back({.guild_id = capital->guild_id, .guild_name = capital->name, .rank = 1});
  }
  for (const GuildRecord& guild : Guilds().guilds)
    if (guild.guild_id != kVeteranGuild && &guild != capital) others.push_back(&guild);
  const GuildRecord* veteran = capital == nullptr ? Find(kVeteranGuild) : nullptr;
  size_t next = 0;
  for (int place = static_cast<int>(holders.size()) + 1; place <= 9; ++place) {
    const GuildRecord* holder = nullptr;
    if (place == kVeteranSiegePlace && veteran) {
      holder = veteran;
    } else if (next < others.size()) {
      holder = others[next++];
    }
    if (holder == nullptr) break;
    holders.push_back({.guild_id = holder->guild_id, .guild_name = holder->name, .rank = place});
  }
  return holders;
}

void Guild::SendSiegeInfo(Player& player) {
  const std::vector<GuildSiegeEntry> holders = SiegeHolders();
  const GuildRecord* capital = Find(server_.Shared<CapitalState>().guild_id);
  const GuildMemberEntry* lord = capital ? capital->Leader() : nullptr;
  player.Send(SCGongchengzhanInfo{.win_guild_id = holders.empty() ? 0 : holders.front().guild_id,
                                  .chengzhu = lord ? lord->uid : kCityLord,
                                  .guild_info = holders});
}

void Guild::TakeCapital(int guild_id) {
  if (Find(guild_id) == nullptr) return;
  server_.Shared<CapitalState>().guild_id = guild_id;
  for (Player* player : server_.Players()) SendSiegeInfo(*player);
}

void Guild::OnGongchengzhanOperate(Player& player, const CSGongchengzhanOperate& request) {
  if (request.operate == SIEGE_OPERA_TYPE::REQ_INFO) return SendSiegeInfo(player);
  if (request.operate != SIEGE_OPERA_TYPE::FETCH_DAY_REWARD) return;
  // Only a member of a holding guild, once a day, and from the row of its post.
  const GuildRecord* guild = GuildOf(player.role.role_id);
  if (guild == nullptr) return;
  const std::vector<GuildSiegeEntry> holders = SiegeHolders();
  const auto held = std::ranges::find(holders, guild->guild_id, &GuildSiegeEntry::guild_id);
  if (held == holders.end()) return;
  DayCounters& counters = Use<DayCounters>();
  if (counters.Get(player, DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES) >= 1) return;
  const int leader = PostOf(player.role.role_id) == GuildPost::kLeader ? 1 : 0;
  for (const GuildSiegeDayRewardRow& row : Table<GuildSiegeConfigTable>().day_reward) {
    if (row.rank != held->rank || row.is_tuanzhang != leader) continue;
    if (!Use<Bag>().Give(player, {row.item1, row.item2, row.item3})) return;
    counters.Add(player, DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES);
    return;
  }
}

void Guild::OnGuildBattleRankInfoReq(Player& player, const CSGuildBattleRankInfoReq& request) {
  if (request.req_type == kMatchRequest) return SendGuildWarMatches(player);
  if (request.req_type == kRankRequest) player.Send(SCGuildBattleRankInfo{GuildWarTiers()});
}

// Three tiers of four guilds, in the order of the guild list; the veteran's guild heads the first.
std::vector<std::vector<GuildBattleRankEntry>> Guild::GuildWarTiers() {
  std::vector<std::vector<GuildBattleRankEntry>> tiers(kTiers);
  int placed = 0;
  for (const GuildRecord& guild : Guilds().guilds) {
    const int tier = placed / kGuildsPerTier;
    if (tier >= kTiers) break;
    tiers[static_cast<size_t>(tier)].push_back({guild.guild_id, guild.name});
    ++placed;
  }
  // The last tier is one guild short, so one of its matches has no opponent.
  if (!tiers.back().empty()) tiers.back().pop_back();
  return tiers;
}

void Guild::SendGuildWarMatches(Player& player) {
  const int state = server_.Shared<GuildWarState>().fight_state;
  std::vector<std::vector<GuildBattleMatch>> pairings;
  int tier_number = 0;
  for (const auto& tier : GuildWarTiers()) {
    std::vector<GuildBattleMatch> matches;
    for (int m = 0; m < kMatchesPerTier; ++m) {
      GuildBattleMatch match;
      for (int side = 0; side < 2; ++side) {
        const auto at = static_cast<size_t>(m * 2 + side);
        match.match_info.push_back(at < tier.size() ? tier[at] : GuildBattleRankEntry{});
      }
      // The first tier's first match is decided; the others are still fought.
      match.winner_side = tier_number == 0 && m == 0 ? 0 : -1;
      if (tier_number == 0 && m == 1) match.winner_side = 1;
      matches.push_back(std::move(match));
    }
    pairings.push_back(std::move(matches));
    ++tier_number;
  }
  player.Send(SCGuildBattleMatchInfo{.guild_fight_state = state,
                                     .xmz_match_info_list = std::move(pairings)});
}

// The player's guild's members on line, and a few of the guild's fighters, ranked by score.
void Guild::SendBattleEndRanking(Player& player, bool won, bool with_player) {
  SCGuildBattleEndRankInfo ranking{.is_win = won ? 1 : 0};
  const GuildRecord* guild = GuildOf(player.role.role_id);
  int place = 0;
  const auto add = [&ranking, &place](int64_t uid, const std::string& name) {
    ++place;
    const int base = 20 - place * 3;
    ranking.rank_list.push_back({.user_id = uid,
                                 .rank = place,
                                 .user_name = name,
                                 .kill_role_num = std::max(base, 0),
                                 .be_kill_times = place * 2,
                                 .destroy_tower_num = std::max(4 - place, 0),
                                 .total_score = 6000 - place * 900});
  };
  if (guild) {
    for (const GuildMemberEntry& member : guild->members) {
      if (place == 6) break;
      if (!with_player && member.uid == player.role.role_id) continue;
      add(member.uid, member.role_name);
    }
  } else if (with_player) {
    add(player.role.role_id, player.role.role_name);
  }
  player.Send(ranking);
}

// The first guilds of the list, with falling scores; the centre's holder leads by area.
std::vector<XianMengZhanGuildRank> Guild::XianMengZhanRanking() {
  std::vector<XianMengZhanGuildRank> ranking;
  int score = kTopScore;
  for (const GuildRecord& guild : Guilds().guilds) {
    if (ranking.size() == kWarGuilds) break;
    ranking.push_back({guild.guild_id, guild.name, score, guild.camp});
    score -= kScoreStep;
  }
  return ranking;
}

void Guild::SendXianMengZhanScene(Player& player) {
  const std::vector<XianMengZhanGuildRank> ranking = XianMengZhanRanking();
  SCXianMengZhanDefendAreaInfo areas;
  if (ranking.size() > kCentreHolder) {
    const XianMengZhanGuildRank& centre = ranking[kCentreHolder];
    areas.center_area_guild_id = centre.guild_id;
    areas.center_area_guild_name = centre.guild_name;
    areas.center_area_guild_score = centre.guild_score;
    areas.center_area_guild_camp = centre.guild_camp;
  }
  const GuildRecord* own = GuildOf(player.role.role_id);
  for (const XianMengZhanGuildRank& guild : ranking) {
    if (own == nullptr || guild.guild_id != own->guild_id) continue;
    areas.defend_area_list.push_back({.area_index = kVeteranArea,
                                      .guild_id = guild.guild_id,
                                      .guild_name = guild.guild_name,
                                      .guild_score = guild.guild_score,
                                      .guild_camp = guild.guild_camp});
    player.Send(SCXianMengZhanGuildInfo{.score = guild.guild_score, .area_index = kVeteranArea});
  }
  // The other areas stand unheld.
  areas.defend_area_list.push_back({.area_index = 1});
  areas.defend_area_list.push_back({.area_index = 2});
  player.Send(areas);
  player.Send(SCXianMengZhanGuildRankInfo{.rank_list = ranking});
  XianMengZhanState& war = server_.Shared<XianMengZhanState>();
  SCXianMengZhanUserInfo& user = war.users[player.role.role_id];
  user.score += kScoreStep;
  user.kill_count += 2;
  user.assist_count += 1;
  user.lianzhan += 2;
  SendXianMengZhanUser(player);
  // Those who see the role read its new streak over its head.
  World::PlaceOf(player).Broadcast(SCXianmengzhanLianzhanChange{
      .obj_id = World::ObjectOf(player).obj_id, .lianzhan = user.lianzhan});
}

void Guild::SendXianMengZhanUser(Player& player) {
  player.Send(server_.Shared<XianMengZhanState>().users[player.role.role_id]);
}

// The guild's place in the ranking, and its score with the player's kills added.
void Guild::SendXianMengZhanResult(Player& player) {
  const std::vector<XianMengZhanGuildRank> ranking = XianMengZhanRanking();
  const GuildRecord* own = GuildOf(player.role.role_id);
  SCXianMengZhanResult result;
  for (size_t place = 0; place < ranking.size(); ++place) {
    if (own == nullptr || ranking[place].guild_id != own->guild_id) continue;
    result.guild_rank = static_cast<int>(place) + 1;
    result.guild_score = ranking[place].guild_score;
  }
  const SCXianMengZhanUserInfo& user =
      server_.Shared<XianMengZhanState>().users[player.role.role_id];
  result.kill_score = user.score;
  result.total_score = result.guild_score + result.kill_score;
  player.Send(result);
}

// Free calls up to the table's limit, paid ones after; the guild's other members on line hear it.
void Guild::OnXianMengZhanGuildCall(Player& player, const CSXianMengZhanGuildCall& request) {
  const GuildRecord* guild = GuildOf(player.role.role_id);
  if (guild == nullptr) return;
  const XianMengZhanTable& table = Table<XianMengZhanTable>();
  const XianMengZhanOtherRow rules = table.other.empty() ? XianMengZhanOtherRow{} : table.other[0];
  XianMengZhanState& state = server_.Shared<XianMengZhanState>();
  SCXianMengZhanUserInfo& user = state.users[player.role.role_id];
  const auto last = state.last_calls.find(player.role.role_id);
  if (last != state.last_calls.end() && server_.Now() < last->second + kCallSeconds)
    return player.Refuse("Your guild has just been called.");
  if (user.call_count >= rules.guild_call_count_limit) {
    if (request.use_gold == 0) return player.Refuse("No free calls are left.");
    if (!Use<Roles>().Spend(player, Money::kGold, rules.guild_call_gold_cost)) return;
  }
  ++user.call_count;
  state.last_calls[player.role.role_id] = server_.Now();
  SendXianMengZhanUser(player);
  for (const GuildMemberEntry& member : guild->members) {
    Player* other = server_.FindPlayer(member.uid);
    if (other == nullptr || other == &player) continue;
    other->Send(SCXianMengZhanGuildCallNotice{.caller_name = player.role.role_name});
  }
}

// The stand-in has no war ground to send the player to.
void Guild::OnXianMengZhanGuildFollow(Player&, const CSXianMengZhanGuildFollow&) {}

}  // namespace corvanth::practice
