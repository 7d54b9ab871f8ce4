// The hall's standings: the last winners of the three guild battlefields with the time each next
// starts, the boss hunters' ranking of the server's guilds, and the owners of the celebrity
// titles. The standing crowd and the roles that play take the seats, so a client can open any of
// them. "/gm zhengba:FIELD:ROLE_ID" seats a winner on battlefield 1 to 3 (0 empties the seat);
// "/gm bossscore:POINTS" sets the boss points of the role's guild.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/maths.h"
#include "framework/tables/hall_records_table.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/social/rank_roster.h"
#include "protocol/hall_records.h"

namespace corvanth::practice {
namespace {

constexpr int kFields = 3;
constexpr int kOpeningWeek = 7;
// The standings' pages of the hall, by the random activities of their rows. The opening week runs
// them with its other events; after it they stay, a day at a time.
constexpr int kStandingTypes[] = {2160, 2162};
constexpr int64_t kGuildWarHour = 20 * 3600;  // The guild war starts at eight in the evening.
constexpr int64_t kDaySeconds = 86400;
constexpr size_t kHunterGuilds = 5;
// The boss points of the ranked guilds, first place first; the last is still hunting.
constexpr int64_t kHunterScores[kHunterGuilds] = {2680, 1940, 1225, 610, 150};

// The winners that the battlefields start with: a crowd champion of the melee, the role of the
// first veteran to come in for the siege, and nobody yet for the guild war.
struct ZhengbaRecord {
  static constexpr std::string_view kSaveName = "hall_zhengba";
  std::vector<int64_t> winners = {0, 0, 0};
  bool seeded = false;
  FIELDS(winners, seeded)
};

// The boss points that a GM gave a guild, by guild id.
struct BossScores {
  static constexpr std::string_view kSaveName = "hall_boss_scores";
  std::map<int, int64_t> by_guild;
  FIELDS(by_guild)
};

}  // namespace

class HallRecords : public Feature {
 public:
  explicit HallRecords(Server& server) : Feature(server) {
    On<CSOpenGameBossHunterReq>([this](Player& player) { SendBossHunters(player); });
    On<CSGetTitleOwnerInfo>([this](Player& player) { SendTitleOwners(player); });
    OnGm("zhengba", [this](Player&, const GmArguments& words) {
      const int field = words.Int(0);
      if (field < 1 || field > kFields) return;
      Zhengba().winners[static_cast<size_t>(field - 1)] = words.Int64(1);
      for (Player* player : server_.Players()) SendZhengba(*player);
    });
    OnGm("bossscore", [this](Player& player, const GmArguments& words) {
      const GuildRecord* guild = Use<Guild>().GuildOf(player.role.role_id);
      if (!guild) return player.Refuse("You have no guild.");
      server_.Shared<BossScores>().by_guild[guild->guild_id] = words.Int64(0);
      SendBossHunters(player);
    });
    scope_ += Use<Calendar>().day_passed.Connect([this] { KeepStandingsOpen(); });
  }

  void OnEnter(Player& player) override {
    KeepStandingsOpen();
    ZhengbaRecord& record = Zhengba();
    if (!record.seeded && player.role.is_veteran) {
      record.seeded = true;
      record.winners = {Rankers().empty() ? 0 : Rankers().front().role_id, player.role.role_id, 0};
    }
    SendZhengba(player);
    if (Use<Calendar>().OpenDay() <= kOpeningWeek) SendBossHunters(player);
  }

 private:
  ZhengbaRecord& Zhengba() { return server_.Shared<ZhengbaRecord>(); }

  // Until the next midnight, once the opening week that ran them has ended.
  void KeepStandingsOpen() {
    Calendar& calendar = Use<Calendar>();
    if (calendar.OpenDay() <= kOpeningWeek) return;
    const int64_t midnight = calendar.OpenTime() + calendar.OpenDay() * kDaySeconds;
    const int64_t left = midnight - static_cast<int64_t>(server_.Now());
    for (const int type : kStandingTypes) {
      if (left > 0 && !Use<Activities>().IsOpen(type)) Use<Activities>().ForceOpen(type, left);
    }
  }

  // The siege and the melee start at the next midnight, the guild war at tonight's hour.
  void SendZhengba(Player& player) {
    const ZhengbaRecord& record = Zhengba();
    const auto now = static_cast<int64_t>(server_.Now());
    const int64_t midnight = Use<Calendar>().OpenTime() + Use<Calendar>().OpenDay() * kDaySeconds;
    const int64_t war = midnight - kDaySeconds + kGuildWarHour;
    const auto winner = [&](int field) {
      const int64_t* id = At(record.winners, int64_t{field});
      return id ? *id : int64_t{0};
    };
    player.Send(
        SCZhanchangZhengbaInfo{.qunxianluandou_first = winner(0),
                               .qunxianluandou_begintime = midnight,
                               .gongchengzhan_first = winner(1),
                               .gongchengzhan_begintime = midnight,
                               .xianmengzhan_first = winner(2),
                               .xianmengzhan_begintime = war > now ? war : war + kDaySeconds});
  }

  // The server's guilds by level, each with its points; the role's guild keeps what a GM gave it.
  void SendBossHunters(Player& player) {
    std::vector<const GuildRecord*> guilds;
    for (const GuildRecord& guild : Use<Guild>().Guilds().guilds) guilds.push_back(&guild);
    std::ranges::stable_sort(guilds, std::ranges::greater{}, &GuildRecord::level);
    const GuildRecord* own = Use<Guild>().GuildOf(player.role.role_id);
    const std::map<int, int64_t>& given = server_.Shared<BossScores>().by_guild;
    SCOpenGameBossHunterInfo info;
    for (size_t k = 0; k < guilds.size() && k < kHunterGuilds; ++k) {
      const auto gm = given.find(guilds[k]->guild_id);
      info.rank_list.push_back({.guild_name = guilds[k]->name,
                                .tuan_zhang_name = LeaderName(*guilds[k]),
                                .boss_score = gm != given.end() ? gm->second : kHunterScores[k]});
    }
    std::ranges::stable_sort(info.rank_list, std::ranges::greater{}, &BossHunterGuild::boss_score);
    if (own) {
      info.role_guild_name = own->name;
      info.role_tuan_zhang_name = LeaderName(*own);
      const auto ranked =
          std::ranges::find(info.rank_list, own->name, &BossHunterGuild::guild_name);
      info.role_boss_score = ranked != info.rank_list.end() ? ranked->boss_score : 0;
    }
    player.Send(info);
  }

  static std::string LeaderName(const GuildRecord& guild) {
    const GuildMemberEntry* leader = guild.Leader();
    return leader ? leader->role_name : std::string();
  }

  // The first title goes to the crowd's champion, the second to the asking role, and the rest
  // wait for their heroes.
  void SendTitleOwners(Player& player) {
    SCTitleOwnerInfo info;
    const std::vector<CelebrityTitleRow>& titles = Table<HallRecordsTable>().celebrity_title;
    for (size_t k = 0; k < titles.size(); ++k) {
      TitleOwner owner{.title_name = titles[k].title_name};
      if (k == 0 && !Rankers().empty()) {
        owner.uid = Rankers().front().role_id;
        owner.name = Rankers().front().name;
      } else if (k == 1) {
        owner.uid = player.role.role_id;
        owner.name = player.role.role_name;
      }
      info.owner_list.push_back(owner);
    }
    player.Send(info);
  }
};

REGISTER_FEATURE(HallRecords);

}  // namespace corvanth::practice
