#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/tables/guild_config_table.h"
#include "framework/tables/guild_tables.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/social/guild/guild.h"
#include "practice/server.h"
#include "protocol/game_enum.h"

// The members' emblems and their fortunes. An emblem rises with merit and the guild's level and
// costs the merit; a fortune is a colour from 1 to 5 that blessings from guild mates may raise, a
// few of them a day. Every request acts on the sender's own guild.

namespace corvanth::practice {

// One member's fortune; a member not yet listed has the colour its id gives it.
struct GuildFortune {
  int color = 1;
  int64_t day = 0;
  int received = 0;  // Blessings received today.
  FIELDS(color, day, received)
};

namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int kTopColor = 5;
// A blessing raises the colour one time in two.
constexpr double kRaiseChance = 0.5;
// The level `veteran` has reached, and the merit it holds towards the next raise at first.
constexpr int kVeteranEmblem = 4;
constexpr int64_t kVeteranMerit = 1500;

struct GuildEmblem {
  static constexpr std::string_view kSaveName = "guild_emblem";
  int level = 0;
  bool merit_given = false;  // The veteran's head start, given once.
  FIELDS(level, merit_given)

  void Init(Role& role) {
    level = role.is_veteran ? kVeteranEmblem : 0;
    merit_given = !role.is_veteran;
  }
};

// Every member's fortune, by role id.
struct GuildFortunes {
  static constexpr std::string_view kSaveName = "guild_fortunes";
  std::map<int64_t, GuildFortune> by_role;
  FIELDS(by_role)
};

// Whether a fake member has asked the veteran for a blessing since the server started.
struct AskedForBlessing {
  bool asked = false;
};

// Whether a fake member has answered the player's request for blessings since the server started.
struct BlessedBack {
  bool blessed = false;
};

const GuildXianshuRow* EmblemAt(const GuildXianshuTable& table, int level) {
  const auto& rows = table.uplevel_config;
  const auto found = std::ranges::find(rows, level, &GuildXianshuRow::xianshu_level);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void Guild::RegisterEmblem() {
  On(&Guild::OnXianshu);
  On(&Guild::OnLuckyInfo);
  On(&Guild::OnBless);
  On(&Guild::OnAskForBlessing);
}

// ---- The emblem ----

void Guild::OnXianshu(Player& player, const CSXianshuOperate& request) {
  // The client asks after the emblem as it starts: a role outside any guild holds it as it was.
  if (request.operate == XIANSHU_OPERA_TYPE::XIANSHU_REQINFO && !GuildOf(player.role.role_id)) {
    return player.Send(SCXianshuInfo{player.State<GuildEmblem>().level});
  }
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  GuildEmblem& emblem = player.State<GuildEmblem>();
  if (!emblem.merit_given) {
    emblem.merit_given = true;
    MeritToday(player).longhun += kVeteranMerit;
    PushMerit(player);
  }
  if (request.operate == XIANSHU_OPERA_TYPE::XIANSHU_UPLEVEL) {
    const GuildXianshuTable& table = Table<GuildXianshuTable>();
    const GuildXianshuRow* row = EmblemAt(table, emblem.level);
    if (!row || !EmblemAt(table, emblem.level + 1))
      return player.Refuse("The emblem is at its height.");
    if (guild->level < row->need_guild_level)
      return player.Refuse("The guild's level is too low for the emblem.");
    GuildMerit& merit = MeritToday(player);
    if (merit.longhun < row->upgrade_need_gongxian)
      return player.Refuse("You lack the merit to raise the emblem.");
    merit.longhun -= row->upgrade_need_gongxian;
    ++emblem.level;
    PushMerit(player);
  }
  player.Send(SCXianshuInfo{emblem.level});
}

// ---- Fortunes ----

GuildLuckyEntry Guild::FortuneEntry(const GuildMemberEntry& member) {
  GuildFortune& fortune = FortuneOf(member.uid);
  return {.uid = member.uid,
          .user_name = member.role_name,
          .lucky_color = fortune.color,
          .is_online = member.is_online,
          .zhufu_count = BlessingsGiven(member.uid),
          .be_zhufu_count = fortune.received};
}

GuildFortune& Guild::FortuneOf(int64_t role_id) {
  auto& by_role = server_.Shared<GuildFortunes>().by_role;
  const auto [entry, added] = by_role.try_emplace(role_id);
  GuildFortune& fortune = entry->second;
  if (added) fortune.color = static_cast<int>(role_id % (kTopColor - 1)) + 1;
  const int64_t today = static_cast<int64_t>(server_.Now()) / kSecondsPerDay;
  if (fortune.day != today) fortune = {.color = fortune.color, .day = today};
  return fortune;
}

// What a member on line has given today; the fake members give nothing.
int Guild::BlessingsGiven(int64_t role_id) {
  Player* online = server_.FindPlayer(role_id);
  return online ? Use<DayCounters>().Get(*online, DAYCOUNT_ID_GUILD_ZHUFU_TIMES) : 0;
}

void Guild::OnLuckyInfo(Player& player, const CSGetAllGuildMemberLuckyInfo&) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  SCGuildLuckyInfo info{.reason = GameEnum::NOTIFY_REASON_GET};
  for (const GuildMemberEntry& member : guild->members) {
    info.member_luckyinfo_list.push_back(FortuneEntry(member));
  }
  info.member_count = static_cast<int>(info.member_luckyinfo_list.size());
  player.Send(info);
  if (player.role.is_veteran) AskVeteranForBlessing(player, *guild);
}

// Once, the first members on line who are not the veteran ask for a blessing: one more than the
// HUD shows at once, so that the held-back ask can be seen.
void Guild::AskVeteranForBlessing(Player& veteran, GuildRecord& guild) {
  constexpr int kAskers = 4;
  AskedForBlessing& asked = veteran.Temporary<AskedForBlessing>();
  if (asked.asked) return;
  asked.asked = true;
  int askers = 0;
  for (const GuildMemberEntry& member : guild.members) {
    if (askers == kAskers) break;
    if (member.is_online != 1 || member.uid == veteran.role.role_id) continue;
    if (server_.FindPlayer(member.uid)) continue;
    ++askers;
    veteran.Send(SCInviteLuckyZhufu{.reason = GameEnum::NOTIFY_REASON_GET,
                                    .member_count = static_cast<int>(guild.members.size()),
                                    .req_invite_uid = member.uid,
                                    .req_invite_name = member.role_name});
  }
}

// 0 blesses every member below the top colour, as far as the day allows.
void Guild::OnBless(Player& player, const CSGuildZhuLuckyReq& request) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  const int64_t own_id = player.role.role_id;
  if (request.be_zhufu_uid == own_id) return player.Refuse("You cannot bless yourself.");
  std::vector<const GuildMemberEntry*> blessed;
  for (const GuildMemberEntry& member : guild->members) {
    const bool named = request.be_zhufu_uid == 0 || member.uid == request.be_zhufu_uid;
    if (named && member.uid != own_id) blessed.push_back(&member);
  }
  if (blessed.empty()) return player.Refuse("That is no member of your guild.");
  int given = 0;
  for (const GuildMemberEntry* member : blessed) {
    if (FortuneOf(member->uid).color >= kTopColor) continue;
    if (!Bless(player, *member)) break;
    ++given;
  }
  if (given == 0) return player.Refuse("Nobody could be blessed.");
  if (request.be_zhufu_uid == 0) return OnLuckyInfo(player, {});
  player.Send(SCGuildLuckyInfo{.reason = GameEnum::NOTIFY_REASON_CHANGE,
                               .member_count = 1,
                               .member_luckyinfo_list = {FortuneEntry(*blessed.front())}});
}

// False, with a refusal, when the day's blessings are spent.
bool Guild::Bless(Player& player, const GuildMemberEntry& member) {
  DayCounters& counters = Use<DayCounters>();
  const int limit = Table<GuildConfigTable>().other_config.guild_lucky_zhufu_times;
  if (counters.Get(player, DAYCOUNT_ID_GUILD_ZHUFU_TIMES) >= limit) {
    player.Refuse("You have given all of today's blessings.");
    return false;
  }
  counters.Add(player, DAYCOUNT_ID_GUILD_ZHUFU_TIMES);
  GuildFortune& fortune = FortuneOf(member.uid);
  ++fortune.received;
  if (!server_.Rng().Chance(kRaiseChance)) return true;
  ++fortune.color;
  if (Player* online = server_.FindPlayer(member.uid)) {
    online->Send(SCGuildLuckyChangeNotice{player.role.role_name, fortune.color});
    online->Send(SCGuildLuckyInfo{.reason = GameEnum::NOTIFY_REASON_CHANGE,
                                  .member_count = 1,
                                  .member_luckyinfo_list = {FortuneEntry(member)}});
  }
  return true;
}

// 0 asks every member on line.
void Guild::OnAskForBlessing(Player& player, const CSInviteLuckyZhufu& request) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  const int64_t own_id = player.role.role_id;
  if (FortuneOf(own_id).color >= kTopColor) return player.Refuse("Your fortune is at its best.");
  const SCInviteLuckyZhufu ask{.reason = GameEnum::NOTIFY_REASON_GET,
                               .member_count = static_cast<int>(guild->members.size()),
                               .req_invite_uid = own_id,
                               .req_invite_name = player.role.role_name};
  for (const GuildMemberEntry& member : guild->members) {
    if (member.uid == own_id) continue;
    if (request.invite_uid != 0 && member.uid != request.invite_uid) continue;
    if (Player* online = server_.FindPlayer(member.uid)) online->Send(ask);
  }
  BlessBack(player, *guild, request.invite_uid);
}

// The first fake member on line among those asked answers once, and its blessing always raises
// the colour, so that the player sees a raise announced.
void Guild::BlessBack(Player& player, GuildRecord& guild, int64_t invite_uid) {
  BlessedBack& back = player.Temporary<BlessedBack>();
  if (back.blessed) return;
  const int64_t own_id = player.role.role_id;
  const auto blesser = std::ranges::find_if(guild.members, [&](const GuildMemberEntry& member) {
    return member.is_online == 1 && member.uid != own_id && !server_.FindPlayer(member.uid) &&
           (invite_uid == 0 || member.uid == invite_uid);
  });
  const GuildMemberEntry* self = guild.FindMember(own_id);
  if (blesser == guild.members.end() || !self) return;
  back.blessed = true;
  GuildFortune& fortune = FortuneOf(own_id);
  ++fortune.received;
  fortune.color = std::min(fortune.color + 1, kTopColor);
  player.Send(SCGuildLuckyChangeNotice{blesser->role_name, fortune.color});
  player.Send(SCGuildLuckyInfo{.reason = GameEnum::NOTIFY_REASON_CHANGE,
                               .member_count = 1,
                               .member_luckyinfo_list = {FortuneEntry(*self)}});
}

}  // namespace corvanth::practice
