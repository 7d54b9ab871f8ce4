/*
 * Covers the guild emblem's raise and the blessings that guild mates ask for and give. The raise
 * draws on the player's own merit and on the level of the guild record, both of which the test
 * sets directly on the server. Blessings are limited by a day counter, and their effect shows in
 * the fortunes list that the server sends back. Some asks come once only, so the order of requests
 * within a test matters.
 */
#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "practice/features/character/day_counters.h"
#include "practice/features/social/guild/guild.h"
#include "protocol/game_enum.h"
#include "protocol/guild.h"
#include "protocol/guild_storage.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

// The veteran's emblem stands at level 4, whose raise costs 2500 merit and guild level 4.
constexpr int kVeteranEmblem = 4;
constexpr int64_t kRaiseCost = 2500;
constexpr int kDailyBlessings = 5;

class PracticeGuildEmblemTest : public testing::Test {
 protected:
  Player& Me(const PracticeBot& bot) { return *server_->FindPlayer(bot.GetRole().role_id); }
  GuildRecord& Lotus() { return *server_->Use<Guild>().Find(Guild::kVeteranGuild); }
  // Asks the server anew each time, so the level returned reflects the request sent just before.
  int EmblemLevel() {
    veteran_.Send(CSXianshuOperate{XIANSHU_OPERA_TYPE::XIANSHU_REQINFO});
    return veteran_.Last<SCXianshuInfo>().value().xianshu_level;
  }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot veteran_{*server_, "veteran"};
};

TEST_F(PracticeGuildEmblemTest, ARaiseNeedsTheMeritAndTheGuildLevelAndTakesTheMerit) {
  ASSERT_EQ(EmblemLevel(), kVeteranEmblem);
  // Sends the raise and returns the level that follows; a refusal shows as an unchanged level.
  const auto raise = [&] {
    veteran_.Send(CSXianshuOperate{XIANSHU_OPERA_TYPE::XIANSHU_UPLEVEL});
    return EmblemLevel();
  };
  // 2,499 merit, one short of the cost, with the guild level left as it was.
  Me(veteran_).State<GuildMerit>().longhun = kRaiseCost - 1;
  EXPECT_EQ(raise(), kVeteranEmblem);

  // 2,507 merit is enough, so the next refusal can only come from the guild's level of 3.
  Me(veteran_).State<GuildMerit>().longhun = kRaiseCost + 7;
  const int guild_level = Lotus().level;
  Lotus().level = 3;
  EXPECT_EQ(raise(), kVeteranEmblem);
  // The level has to be restored before the raise that should succeed.
  Lotus().level = guild_level;
  EXPECT_EQ(raise(), kVeteranEmblem + 1);
  // 2,507 less 2,500 leaves 7, which also shows that the attempt refused for the guild level took
  // nothing.
  EXPECT_EQ(Me(veteran_).State<GuildMerit>().longhun, 7);
}

TEST_F(PracticeGuildEmblemTest, BlessingsCountTheDayAndStopAtItsLimitAndAMateAsksTheVeteran) {
  // Four mates ask once each, none of them the veteran, and never again.
  veteran_.Send(CSGetAllGuildMemberLuckyInfo{});
  const std::vector<SCInviteLuckyZhufu> asks = veteran_.All<SCInviteLuckyZhufu>();
  ASSERT_EQ(asks.size(), 4U);
  // A set drops repeated ids, so four entries mean four different mates.
  std::set<int64_t> askers;
  for (const SCInviteLuckyZhufu& ask : asks) askers.insert(ask.req_invite_uid);
  EXPECT_EQ(askers.size(), 4U);
  EXPECT_FALSE(askers.contains(veteran_.GetRole().role_id));
  veteran_.Clear();
  veteran_.Send(CSGetAllGuildMemberLuckyInfo{});
  EXPECT_FALSE(veteran_.Last<SCInviteLuckyZhufu>());

  // Each mate is blessed once, while the day allows.
  DayCounters& counters = server_->Use<DayCounters>();
  const int64_t own_id = veteran_.GetRole().role_id;
  int mates = 0;
  // Walks a copy, so the loop doesn't depend on the live list staying unchanged while requests are
  // handled.
  for (const GuildMemberEntry& member : std::vector(Lotus().members)) {
    if (member.uid == own_id) continue;
    ++mates;
    veteran_.Send(CSGuildZhuLuckyReq{member.uid});
  }
  // With five mates or fewer the loop would never go past the day's limit.
  ASSERT_GT(mates, kDailyBlessings);
  EXPECT_EQ(counters.Get(Me(veteran_), DAYCOUNT_ID_GUILD_ZHUFU_TIMES), kDailyBlessings);
  veteran_.Send(CSGetAllGuildMemberLuckyInfo{});
  const SCGuildLuckyInfo fortunes = veteran_.Last<SCGuildLuckyInfo>().value();
  int received = 0;
  for (const GuildLuckyEntry& entry : fortunes.member_luckyinfo_list)
    received += entry.be_zhufu_count;
  // Summed over all members, so blessings past the fifth would show here whichever mate got them.
  EXPECT_EQ(received, kDailyBlessings);

  veteran_.Send(CSGuildZhuLuckyReq{own_id});
  EXPECT_EQ(counters.Get(Me(veteran_), DAYCOUNT_ID_GUILD_ZHUFU_TIMES), kDailyBlessings);
}

TEST_F(PracticeGuildEmblemTest, AnAskForBlessingsReachesTheMatesOnLineAndNamesWhoAsks) {
  PracticeBot newcomer(*server_, "newcomer");
  newcomer.Send(CSApplyForJoinGuild{Guild::kVeteranGuild});
  veteran_.Send(
      CSApplyForJoinGuildAck{.result = 0, .count = 1, .list = {newcomer.GetRole().role_id}});
  // Drops what joining sent, so the ask found below is the veteran's.
  newcomer.Clear();
  // An id of 0 addresses the mates at large; a role id, as below, addresses one.
  veteran_.Send(CSInviteLuckyZhufu{0});
  newcomer.Wait();
  const auto ask = newcomer.Last<SCInviteLuckyZhufu>();
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->req_invite_uid, veteran_.GetRole().role_id);
  EXPECT_EQ(ask->req_invite_name, veteran_.GetRole().role_name);

  // Asking one mate by id reaches that mate alone: the veteran hears nothing of its own.
  veteran_.Clear();
  newcomer.Clear();
  newcomer.Send(CSInviteLuckyZhufu{veteran_.GetRole().role_id});
  veteran_.Wait();
  ASSERT_TRUE(veteran_.Last<SCInviteLuckyZhufu>());
  EXPECT_EQ(veteran_.Last<SCInviteLuckyZhufu>()->req_invite_uid, newcomer.GetRole().role_id);
  EXPECT_FALSE(newcomer.Last<SCInviteLuckyZhufu>());
}

// A fake mate answers the first ask with a blessing that raises the colour, and only the first.
TEST_F(PracticeGuildEmblemTest, AMateOnLineAnswersTheFirstAskWithARaise) {
  // Takes the mates' own one-time asks out of the way before the veteran's is tested.
  veteran_.Send(CSGetAllGuildMemberLuckyInfo{});
  const int64_t own_id = veteran_.GetRole().role_id;
  // Fetches the fortunes anew and picks the veteran's entry; 0 means that there is none.
  const auto colour = [&] {
    veteran_.Send(CSGetAllGuildMemberLuckyInfo{});
    const SCGuildLuckyInfo fortunes = veteran_.Last<SCGuildLuckyInfo>().value();
    for (const GuildLuckyEntry& entry : fortunes.member_luckyinfo_list) {
      if (entry.uid == own_id) return entry.lucky_color;
    }
    return 0;
  };
  const int before = colour();
  // Leaves room for a raise, which the checks below expect to be exactly one step.
  ASSERT_LT(before, 5);
  // colour() has just left a fortunes message behind. Dropping it makes the one read below the
  // news of the change.
  veteran_.Clear();
  veteran_.Send(CSInviteLuckyZhufu{0});
  const auto notice = veteran_.Last<SCGuildLuckyChangeNotice>();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->to_color, before + 1);
  EXPECT_FALSE(notice->bless_name.empty());
  const auto change = veteran_.Last<SCGuildLuckyInfo>();
  ASSERT_TRUE(change);
  EXPECT_EQ(change->reason, GameEnum::NOTIFY_REASON_CHANGE);
  // News of a change carries only the member it concerns, not the whole guild.
  ASSERT_EQ(change->member_luckyinfo_list.size(), 1u);
  EXPECT_EQ(change->member_luckyinfo_list[0].uid, own_id);

  veteran_.Clear();
  veteran_.Send(CSInviteLuckyZhufu{0});
  EXPECT_FALSE(veteran_.Last<SCGuildLuckyChangeNotice>());
  // The second ask left the colour one step above where it began.
  EXPECT_EQ(colour(), before + 1);
}

}  // namespace
}  // namespace corvanth::practice
