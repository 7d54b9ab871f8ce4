#include <algorithm>
#include <string>
#include <vector>

#include "practice/features/bag.h"
#include "practice/features/day_counters.h"
#include "practice/features/guild.h"
#include "protocol/guild_war.h"

// The guild's wars as the stand-in knows them: the last siege's holders, where the veteran's
// guild keeps a town, the guild war's pairings and final order, and a battle that a console
// command ends with its ranking.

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

struct DayRewardRow {
  int rank = 1;
  int is_tuanzhang = 1;
  ItemDataWrapper item1;
  ItemDataWrapper item2;
  ItemDataWrapper item3;
  FIELDS(rank, is_tuanzhang, item1, item2, item3)
};
struct SiegeTable {
  static constexpr TableName kTable{.name = "gongchengzhanconfig_auto", .partial = true};
  std::vector<DayRewardRow> day_reward;
  FIELDS(day_reward)
};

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

}  // namespace

void Guild::RegisterWars() {
  On(&Guild::OnGongchengzhanOperate);
  On(&Guild::OnGuildBattleRankInfoReq);
  // "guildwar end" ends the guild war and hands out the final order; "guildwar start" opens it
  // again. "guildbattleend [lose]" ends a battle and sends the player its ranking.
  OnGm("guildwar", [this](Player& player, const GmArguments& words) {
    GuildWarState& war = server_.Shared<GuildWarState>();
    war.fight_state = words.Word(0) == "end" ? kFightEnded : kFirstFightOn;
    for (Player* member : server_.Players()) SendGuildWarMatches(*member);
    (void)player;
  });
  OnGm("guildbattleend", [this](Player& player, const GmArguments& words) {
    SendBattleEndRanking(player, words.Word(0) != "lose");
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
  for (const DayRewardRow& row : Table<SiegeTable>().day_reward) {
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
void Guild::SendBattleEndRanking(Player& player, bool won) {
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
      add(member.uid, member.role_name);
    }
  } else {
    add(player.role.role_id, player.role.role_name);
  }
  player.Send(ranking);
}

}  // namespace corvanth::practice
