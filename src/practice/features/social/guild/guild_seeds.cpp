#include <array>
#include <string_view>

#include "practice/features/social/guild/guild.h"
#include "practice/server.h"

// The guilds a new server starts with: several camps and join modes, members on and off line,
// applicants, and a log with events that the history shows and some that it never lists.

namespace corvanth::practice {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
// Members and applicants that are no roles of this server have ids from here.
constexpr int64_t kFirstFakeUid = 7'000'000'000;

struct GuildSeed {
  std::string_view name;
  int camp;
  int level;
  int applyfor_setup;  // 0 approval, 1 closed, 2 automatic.
  int need_level;
  std::string_view notice;
  int members;
  // Days since the leader was last seen.
  int leader_away_days;
};

// Names are at most six characters. One has braces, to show that names are drawn as they are.
constexpr std::array<GuildSeed, 12> kSeeds{{
    {"Lotus", 1, 5, 0, 0, "Dragon hunt at eight. Bring potions; the quartermaster pays back.", 14,
     0},
    {"Ember", 2, 4, 2, 30, "Open to all of level 30 and up. Say hello in guild chat!", 11, 0},
    {"Thorn", 3, 6, 0, 45, "We hold the eastern pass. Officers approve every application.", 16, 0},
    {"Gale", 1, 3, 2, 0, "Anyone may join. Sky tower runs on weekends.", 8, 5},
    {"Aegis", 2, 10, 1, 0, "Closed for recruitment until the siege is over.", 19, 0},
    {"Onyx", 3, 2, 0, 20, "A quiet guild for crafters and fishers.", 6, 1},
    {"Raven", 1, 4, 0, 35, "Night raids, every day at ten.", 10, 0},
    {"Vale", 2, 1, 2, 0, "New guild, new friends. All welcome.", 4, 0},
    {"Frost", 3, 5, 1, 0, "Invitation only.", 13, 9},
    {"{Ash}", 1, 3, 0, 25, "<b>Names</b> and notices are shown as written: {red;not red}.", 7, 0},
    {"Dawn", 2, 2, 2, 15, "Early risers: daily quests at seven.", 5, 0},
    {"Harbor", 3, 4, 0, 40, "Merchants and escorts. Apply with your best power.", 9, 0},
}};

constexpr std::array<std::string_view, 24> kMemberNames{
    "Mira Vell",   "Tobin Ash",  "Sera Quill",  "Dax Holloway", "Ines Marr",   "Corin Vey",
    "Lio Fenn",    "Pella Roan", "Varek Stone", "Ysa Thorn",    "Brann Cole",  "Nyra Blaise",
    "Odo Pike",    "Rhea Lark",  "Kael Dunn",   "Tamsin Wren",  "Hollis Grey", "Juno Vale",
    "Ezra Fallow", "Wren Ashby", "Soren Kade",  "Ilsa Morrow",  "Garret Bel",  "Anya Frost"};

constexpr std::array<int, 8> kPostsInOrder{4, 3, 2, 6, 5, 1, 1, 1};

// Some members stand at a VIP level that has a picture of its own in the member list.
constexpr int kPicturedVipLevel = 20;
constexpr int kPicturedVipEvery = 6;
constexpr int kPicturedVipFirst = 3;

int PostAt(int position) {
  return position < static_cast<int>(kPostsInOrder.size()) ? kPostsInOrder[position] : 1;
}

GuildMemberEntry FakeMember(int64_t uid, int name_index, int post, int level, int64_t now,
                            int64_t away_seconds) {
  GuildMemberEntry member;
  member.uid = uid;
  member.role_name = std::string(kMemberNames[name_index % kMemberNames.size()]);
  member.level = level;
  member.sex = name_index % 2;
  member.prof = 1 + name_index % 4;
  member.post = post;
  member.vip_level =
      name_index % kPicturedVipEvery == kPicturedVipFirst ? kPicturedVipLevel : name_index % 7;
  member.is_online = away_seconds == 0 ? 1 : 0;
  member.join_time = now - (30 + name_index) * kDay;
  member.last_login_time = now - away_seconds;
  member.gongxian = 120 + 37 * name_index;
  member.total_gongxian = member.gongxian * 4;
  member.capability = 18'000 + 2'750 * static_cast<int64_t>(level) + 911 * name_index;
  return member;
}

void SeedMembers(GuildRecord& guild, const GuildSeed& seed, int guild_number, int64_t now,
                 int64_t& next_uid) {
  for (int position = 0; position < seed.members; ++position) {
    const int name_index = guild_number * 5 + position;
    const int post = PostAt(position);
    int64_t away = position % 3 == 0 ? 0 : (position * 7 % 30) * kHour + kHour;
    if (post == 4) away = seed.leader_away_days * kDay;
    const int level = 35 + (guild_number * 7 + position * 11) % 60;
    guild.members.push_back(FakeMember(next_uid++, name_index, post, level, now, away));
  }
}

void SeedEvents(GuildRecord& guild, int64_t now) {
  const auto add = [&](int type, std::string_view owner, int post, int64_t ago, int param0 = 0,
                       int param1 = 0, std::string_view sparam0 = {}) {
    GuildEventEntry event;
    event.event_type = type;
    event.event_owner = std::string(owner);
    event.event_owner_post = post;
    event.event_time = now - ago;
    event.param0 = param0;
    event.param1 = param1;
    event.sparam0 = std::string(sparam0);
    guild.events.push_back(std::move(event));
  };
  const std::string leader = guild.members.empty() ? "" : guild.members.front().role_name;
  add(1, leader, 4, 400 * kDay);  // Founded more than a year ago.
  add(2, kMemberNames[3], 1, 40 * kDay);
  add(9, leader, 4, 20 * kDay, guild.level);  // A level-up, which the history never lists.
  add(5, kMemberNames[4], 2, 6 * kDay, 2);
  add(7, kMemberNames[2], 3, 3 * kDay, 0, 0, leader);  // The leadership handed over.
  add(17, kMemberNames[5], 1, 2 * kDay, 1, 500);       // Coins, for 500 experience.
  add(12, leader, 4, kDay);                            // A boss call: not listed either.
  add(10, kMemberNames[6], 1, 5 * kHour, 1, 26917);    // An item put into the warehouse.
  add(3, kMemberNames[7], 1, 2 * kHour);
}

void SeedApplicants(GuildRecord& guild, int64_t now, int64_t& next_uid) {
  constexpr std::array<std::string_view, 3> kApplicants{"Pip Harrow", "Lune Sable", "Bo Tandry"};
  for (int i = 0; i < static_cast<int>(kApplicants.size()); ++i) {
    GuildApplyForEntry applicant;
    applicant.uid = next_uid++;
    applicant.role_name = std::string(kApplicants[i]);
    applicant.level = 28 + 9 * i;
    applicant.sex = i % 2;
    applicant.prof = 1 + i;
    applicant.vip_level = i;
    applicant.capability = 21'000 + 8'500 * i;
    applicant.applyfor_time = now - (i + 1) * kHour;
    guild.applicants.push_back(std::move(applicant));
  }
}

}  // namespace

void GuildWorld::Init(Server& server) {
  const auto now = static_cast<int64_t>(server.Now());
  int64_t next_uid = kFirstFakeUid;
  for (int number = 0; number < static_cast<int>(kSeeds.size()); ++number) {
    const GuildSeed& seed = kSeeds[number];
    GuildRecord guild;
    guild.guild_id = ++last_guild_id;
    guild.name = std::string(seed.name);
    guild.camp = seed.camp;
    guild.level = seed.level;
    guild.exp = 40 * seed.level + 15 * number;
    guild.money = 12'000 * seed.level;
    guild.create_time = now - (400 - 20 * number) * kDay;
    guild.notice = std::string(seed.notice);
    guild.applyfor_setup = seed.applyfor_setup;
    guild.need_level = seed.need_level;
    guild.active_degree = 60 * seed.level;
    SeedMembers(guild, seed, number, now, next_uid);
    SeedEvents(guild, now);
    if (number == 0 || number == 2) SeedApplicants(guild, now, next_uid);
    guilds.push_back(std::move(guild));
  }
}

}  // namespace corvanth::practice
