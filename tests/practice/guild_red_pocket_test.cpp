/*
 * Follows a guild's red packets from undistributed, through handed out, to used up, along with the
 * chat line that announces one. A bot's request changes the packet on the server, and the tests
 * ask for the list or the shares again to see the result, so an entry kept from an earlier list is
 * a snapshot whose status may be stale. The order matters throughout: a role joins Lotus before it
 * grabs, and the owner hands the packet out before a share can be taken.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "practice/features/social/guild/guild.h"
#include "protocol/chat.h"
#include "protocol/guild.h"
#include "protocol/guild_red_pocket.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

namespace Status = GUILD_RED_POCKET_STATUS;
namespace Operate = GUILD_RED_POCKET_OPERATE_TYPE;

constexpr int kShares = 10;

// The veteran leads Lotus and is given the day's packet; a newcomer joins to grab shares.
class PracticeRedPocketTest : public testing::Test {
 protected:
  int64_t Id(const PracticeBot& bot) { return bot.GetRole().role_id; }

  // Asks anew on each call, so the entries show the present state. A bot that has never received a
  // list makes value() throw, which fails the test.
  std::vector<GuildRedPocketEntry> ListOf(PracticeBot& bot) {
    bot.Send(CSGuildRedPocketOperate{Operate::GUILD_RED_POCKET_OPERATE_INFO_LIST});
    return bot.Last<SCGuildRedPocketListInfo>().value().red_pocket_list;
  }
  GuildRedPocketEntry OwnPacket() {
    for (const GuildRedPocketEntry& entry : ListOf(veteran_))
      if (entry.owner_role_id == Id(veteran_)) return entry;
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and the test goes on with an empty entry.
    ADD_FAILURE() << "the veteran holds no packet";
    return {};
  }
  void JoinLotus(PracticeBot& bot) {
    bot.Send(CSApplyForJoinGuild{Guild::kVeteranGuild});
    veteran_.Send(CSApplyForJoinGuildAck{.result = 0, .count = 1, .list = {Id(bot)}});
  }
  // Checks nothing itself, so that the tests can use it for grabs that must fail as well.
  void Grab(PracticeBot& bot, int id) {
    bot.Send(CSGuildRedPocketOperate{Operate::GUILD_RED_POCKET_OPERATE_GET_POCKET, id});
  }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot veteran_{*server_, "veteran"};
};

TEST_F(PracticeRedPocketTest, OnlyTheOwnerHandsOutAndEveryMemberGrabsOneShare) {
  PracticeBot newcomer(*server_, "newcomer");
  JoinLotus(newcomer);
  const GuildRedPocketEntry packet = OwnPacket();
  ASSERT_EQ(packet.status, Status::UN_DISTRIBUTED);

  // The newcomer is a member but not the owner, so this request must leave the packet closed, and
  // the grab after it must find nothing to take.
  newcomer.Send(
      CSGuildRedPocketOperate{Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE, packet.id, kShares});
  Grab(newcomer, packet.id);
  EXPECT_EQ(OwnPacket().status, Status::UN_DISTRIBUTED);

  // The same request as the newcomer's, now from the owner: only the sender differs, so the
  // earlier refusal was about who asked.
  veteran_.Send(
      CSGuildRedPocketOperate{Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE, packet.id, kShares});
  EXPECT_EQ(OwnPacket().status, Status::DISTRIBUTED);
  EXPECT_EQ(OwnPacket().total_count, kShares);
  Grab(newcomer, packet.id);
  Grab(newcomer, packet.id);  // A second grab takes nothing.
  newcomer.Send(
      CSGuildRedPocketOperate{Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE_INFO, packet.id});
  // Two grabs were sent, but the list must hold a single share.
  const auto shares = newcomer.Last<SCGuildRedPocketDistributeInfo>().value().fetch_info_list;
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].role_id, Id(newcomer));
  EXPECT_GT(shares[0].gold_num, 0);
  const GuildRedPocketEntry seen = ListOf(newcomer).front();
  EXPECT_EQ(seen.is_fetch, 1);
  EXPECT_EQ(seen.fetch_count, 1);
  // The fetch mark belongs to the role that asks: the newcomer reads 1, while the veteran, who
  // took no share, reads 0.
  EXPECT_EQ(ListOf(veteran_).front().is_fetch, 0);
}

// However the first share falls, the two must add up to the whole packet: were the first 300, the
// second would be 450, for 750 in all.
TEST_F(PracticeRedPocketTest, TheLastShareTakesWhatIsLeftAndUsesThePacketUp) {
  const GuildRedPocketEntry packet = OwnPacket();
  veteran_.Send(
      CSGuildRedPocketOperate{Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE, packet.id, 2});
  // Both join after the packet was handed out and may still take a share of it.
  PracticeBot first(*server_, "first");
  PracticeBot second(*server_, "second");
  JoinLotus(first);
  JoinLotus(second);
  Grab(first, packet.id);
  Grab(second, packet.id);
  veteran_.Send(
      CSGuildRedPocketOperate{Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE_INFO, packet.id});
  const auto shares = veteran_.Last<SCGuildRedPocketDistributeInfo>().value().fetch_info_list;
  ASSERT_EQ(shares.size(), 2u);
  // The type of the starting value is the type of the sum, so int64_t{0} keeps the addition in 64
  // bits.
  const int64_t total =
      std::accumulate(shares.begin(), shares.end(), int64_t{0},
                      [](int64_t sum, const auto& s) { return sum + s.gold_num; });
  EXPECT_EQ(total, 750);  // The day's packet of the shipped table.
  EXPECT_EQ(OwnPacket().status, Status::DISTRIBUTE_OUT);
}

// The veteran's guild holds a packet of every look: its own and another's not handed out, others'
// open ones, one used up, and one past the grid's two days.
TEST_F(PracticeRedPocketTest, TheVeteransGuildHoldsAPacketOfEveryState) {
  const std::vector<GuildRedPocketEntry> list = ListOf(veteran_);
  const auto has = [&](auto&& pred) { return std::ranges::any_of(list, pred); };
  const int64_t self = Id(veteran_);
  EXPECT_TRUE(has([&](const auto& p) {
    return p.status == Status::UN_DISTRIBUTED && p.owner_role_id != self;
  }));
  EXPECT_TRUE(has([](const auto& p) { return p.status == Status::DISTRIBUTED && p.fetch_count; }));
  const auto now = static_cast<int64_t>(server_->Now());
  // The timestamps are in seconds: 48 * 3600 is 172,800, or two days.
  EXPECT_TRUE(has([&](const auto& p) { return now - p.create_timestamp > 48 * 3600; }));

  // The age limit keeps the search from settling on a used-up packet that is past the two days.
  const auto used = std::ranges::find_if(list, [&](const auto& p) {
    return p.status == Status::DISTRIBUTE_OUT && now - p.create_timestamp < 48 * 3600;
  });
  // The iterator is dereferenced below, so the test has to stop here if nothing was found.
  ASSERT_NE(used, list.end());
  EXPECT_EQ(used->fetch_count, used->total_count);
  veteran_.Send(
      CSGuildRedPocketOperate{Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE_INFO, used->id});
  const auto shares = veteran_.Last<SCGuildRedPocketDistributeInfo>().value().fetch_info_list;
  // The three indexes read below need exactly this size.
  ASSERT_EQ(shares.size(), 3u);
  EXPECT_EQ(shares[1].gold_num, shares[2].gold_num) << "a tie for the best luck";
  // The tied shares count once each: shares of 650, 800 and 800, for example, would make 2250.
  EXPECT_EQ(shares[0].gold_num + shares[1].gold_num + shares[2].gold_num, 2250);
}

// A member's guild line shows as a red packet's only as the line of a packet just handed out,
// once; any other marked line reaches the guild as plain words.
TEST_F(PracticeRedPocketTest, OnlyThePacketJustHandedOutAnnouncesItselfAsOne) {
  PracticeBot newcomer(*server_, "newcomer");
  JoinLotus(newcomer);
  constexpr std::string_view kLine = "My first top-up of the day!\nA red packet for all!||red";
  // Returns the line as the newcomer hears it, which may differ from what was sent. If the
  // newcomer has never heard a line, the result is empty; if a line fails to arrive, the one
  // before it is returned, so neighbouring checks use different expected texts.
  const auto say = [&](std::string_view content) {
    veteran_.Send(
        CSChannelChatReq{.channel_type = CHANNEL_TYPE::GUILD, .content = std::string(content)});
    newcomer.Wait();
    return newcomer.Last<SCChannelChatAck>().value_or(SCChannelChatAck{}).content;
  };
  EXPECT_EQ(say("Free gold, tap here||red"), "Free gold, tap here");
  // A mark in the middle goes together with the separators on both its sides.
  EXPECT_EQ(say("a||red||b"), "ab");
  // The separator alone is no mark, so these words pass untouched.
  EXPECT_EQ(say("Plain||words"), "Plain||words");

  // Handing out the packet is what lets its line through with the mark, so this must come before
  // the line is said.
  veteran_.Send(
      CSGuildRedPocketOperate{Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE, OwnPacket().id, 2});
  EXPECT_EQ(say(kLine), kLine);
  // The same words a second time lose their mark, since the first saying used up the packet's one
  // announcement.
  EXPECT_EQ(say(kLine), "My first top-up of the day!\nA red packet for all!") << "only once";
}

}  // namespace
}  // namespace corvanth::practice
