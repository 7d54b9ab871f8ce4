/*
 * Runs a practice server inside the test and drives it with scripted bots, to check who is offered
 * a gold packet, who may grab a share and which balance moves. A test sends requests through a
 * bot, then judges by the messages that bots have received and by balances read from the server
 * itself. A bot's Wait comes before reading what somebody else's action sent to it, while answers
 * to its own request are read right after Send. Message counts add up over a bot's session, so
 * later checks in a test build on earlier ones.
 */
#include <memory>

#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/world/world.h"
#include "protocol/guild.h"
#include "protocol/red_envelope.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

class RedPacketServerTest : public ::testing::Test {
 protected:
  // The lookup's result is dereferenced at once, so the bot's role must be known to this server.
  practice::Player& Of(const PracticeBot& bot) {
    return *server_->FindPlayer(bot.GetRole().role_id);
  }
  // Reads the server's own balance, so it does not depend on a message having reached the bot.
  int64_t Gold(const PracticeBot& bot) {
    return practice::Roles::Balance(Of(bot), practice::Money::kGold);
  }
  // The id in the newest offer that the bot received; at least one must have arrived before this
  // is called.
  int LastId(const PracticeBot& bot) { return bot.Last<SCRedPaperDetailInfo>()->id; }

  // The bots are members and so already connected here, which is why the role can be found. Only
  // ann is given gold; tests that spend or compare bo's read his balance first.
  void SetUp() override {
    server_->Use<practice::Roles>().Give(Of(ann_), practice::Money::kGold, 1000);
  }

  // Neither is in a guild, so a packet goes to everybody online.
  std::unique_ptr<practice::Server> server_ = StartPracticeServer();
  // The bots must stay declared after the server: members are built in order, so it exists when
  // they connect, and they are destroyed before it.
  PracticeBot ann_{*server_, "ann"};
  PracticeBot bo_{*server_, "bo"};
};

TEST_F(RedPacketServerTest, AGrabPaysOnceAndTheLastShareLeavesTheRestTooLate) {
  const int64_t before = Gold(ann_);
  ann_.Send(CSRedPaperCreateReq{RED_PAPER_TYPE::RED_PAPER_TYPE_RAND, 30, 2});
  bo_.Wait();
  EXPECT_EQ(Gold(ann_), before - 30) << "the gold is taken once, when it is made";
  ASSERT_EQ(bo_.Count<SCRedPaperDetailInfo>(), 1);
  const int id = LastId(bo_);
  EXPECT_EQ(bo_.Last<SCRedPaperDetailInfo>()->creater_name, ann_.GetRole().role_name);

  const int64_t bo_before = Gold(bo_);
  bo_.Send(CSRedPaperFetchReq{id});
  // The repeat gets no answer at all, so the count below stays at 1 instead of a second result
  // with a reason.
  bo_.Send(CSRedPaperFetchReq{id});
  ASSERT_EQ(bo_.Count<SCRedPaperFetchResult>(), 1) << "a second grab by the same role is refused";
  const SCRedPaperFetchResult first = *bo_.Last<SCRedPaperFetchResult>();
  EXPECT_EQ(first.notify_reason, 0);
  EXPECT_GE(first.fetch_gold, 1);
  // The other share must keep at least 1 gold, so the first of two can take at most 30 - 1 = 29.
  EXPECT_LE(first.fetch_gold, 29);
  EXPECT_EQ(Gold(bo_), bo_before + first.fetch_gold);

  // The maker may grab from her own packet. The last share is whatever remains: had bo drawn 12,
  // she would get 18.
  ann_.Send(CSRedPaperFetchReq{id});
  EXPECT_EQ(ann_.Last<SCRedPaperFetchResult>()->fetch_gold, 30 - first.fetch_gold);
  PracticeBot late(*server_, "cy");
  late.Send(CSRedPaperFetchReq{id});
  EXPECT_EQ(late.Count<SCRedPaperFetchResult>(), 0) << "not handed to a role who came later";
}

TEST_F(RedPacketServerTest, EqualSharesRunOutAndAPacketBeyondTheMoneyIsRefused) {
  ann_.Send(CSRedPaperCreateReq{RED_PAPER_TYPE::RED_PAPER_TYPE_COMMON, 10, 1});
  bo_.Wait();
  const int id = LastId(bo_);
  bo_.Send(CSRedPaperFetchReq{id});
  EXPECT_EQ(bo_.Last<SCRedPaperFetchResult>()->fetch_gold, 10);
  // Unlike the latecomer in the test above, ann was online when the packet was made, so she is
  // answered, with a reason that is not 0.
  ann_.Send(CSRedPaperFetchReq{id});
  EXPECT_EQ(ann_.Last<SCRedPaperFetchResult>()->notify_reason, 1) << "too late";

  const int64_t gold = Gold(bo_);
  // Three requests that must each fail: more gold than bo has, 5 gold that cannot give 6 shares a
  // whole coin each, and a type that a player may not make. Ann's count of 1 below is her own
  // first packet.
  bo_.Send(CSRedPaperCreateReq{RED_PAPER_TYPE::RED_PAPER_TYPE_COMMON, gold + 1, 1});
  bo_.Send(CSRedPaperCreateReq{RED_PAPER_TYPE::RED_PAPER_TYPE_RAND, 5, 6});
  bo_.Send(CSRedPaperCreateReq{RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS, 50, 1});
  ann_.Wait();
  EXPECT_EQ(Gold(bo_), gold);
  EXPECT_EQ(ann_.Count<SCRedPaperDetailInfo>(), 1);
}

TEST_F(RedPacketServerTest, AWorldBossPacketComesByGmAndIsGrabbedByItsOwnRequestOnly) {
  ASSERT_TRUE(server_->RunGmCommand(Of(ann_), "bossredpacket", ""));
  bo_.Wait();
  const SCRedPaperDetailInfo packet = *bo_.Last<SCRedPaperDetailInfo>();
  EXPECT_EQ(packet.type, RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS);
  // The ordinary request goes first, while the share is still there, so its silence is due to the
  // packet's type and not to an earlier grab.
  bo_.Send(CSRedPaperFetchReq{packet.id});
  EXPECT_EQ(bo_.Count<SCRedPaperFetchResult>(), 0);
  const int64_t gold = Gold(bo_);
  const int64_t bound = practice::Roles::Balance(Of(bo_), practice::Money::kBindGold);
  bo_.Send(CSWorldBossRedPaperFetchReq{packet.id});
  EXPECT_EQ(bo_.Last<SCRedPaperFetchResult>()->fetch_gold, 50);
  EXPECT_EQ(Gold(bo_), gold + 50) << "the gold that the window names";
  EXPECT_EQ(practice::Roles::Balance(Of(bo_), practice::Money::kBindGold), bound);
}

TEST_F(RedPacketServerTest, TheServersOwnPacketComesByGmAndPaysBoundGoldInEqualShares) {
  ASSERT_TRUE(server_->RunGmCommand(Of(ann_), "globalredpacket", ""));
  bo_.Wait();
  const SCRedPaperDetailInfo packet = *bo_.Last<SCRedPaperDetailInfo>();
  EXPECT_EQ(packet.type, RED_PAPER_TYPE::RED_PAPER_TYPE_GLOBAL);
  EXPECT_NE(packet.creater_uid, bo_.GetRole().role_id) << "offered as another's packet";
  const int64_t gold = Gold(bo_);
  const int64_t bound = practice::Roles::Balance(Of(bo_), practice::Money::kBindGold);
  bo_.Send(CSRedPaperFetchReq{packet.id});
  // The share is worked out from the offer itself, received before anyone grabbed, so the check
  // holds whatever amounts the command uses.
  const int64_t share = packet.total_gold_num / packet.can_fetch_times;
  EXPECT_EQ(bo_.Last<SCRedPaperFetchResult>()->fetch_gold, share);
  EXPECT_EQ(bo_.Last<SCRedPaperFetchResult>()->type, RED_PAPER_TYPE::RED_PAPER_TYPE_GLOBAL);
  EXPECT_EQ(practice::Roles::Balance(Of(bo_), practice::Money::kBindGold), bound + share);
  EXPECT_EQ(Gold(bo_), gold);
}

// The veteran finds a lucky packet of a guild mate's waiting, on entry and again after leaving
// without grabbing it; once grabbed it is not offered again.
TEST_F(RedPacketServerTest, TheVeteranFindsAGuildMatesPacketUntilItGrabsIt) {
  // Kept outside the block so that the id outlives the first session, which ends with the block.
  std::optional<SCRedPaperDetailInfo> packet;
  {
    PracticeBot veteran(*server_, "veteran");
    packet = veteran.Last<SCRedPaperDetailInfo>();
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->type, RED_PAPER_TYPE::RED_PAPER_TYPE_RAND);
    EXPECT_NE(packet->creater_uid, veteran.GetRole().role_id);
    EXPECT_NE(packet->creater_guild_id, 0);
  }
  PracticeBot back(*server_, "veteran");
  // A new bot counts from zero, so this 1 is the offer made again on entry.
  ASSERT_EQ(back.Count<SCRedPaperDetailInfo>(), 1);
  EXPECT_EQ(back.Last<SCRedPaperDetailInfo>()->id, packet->id);
  back.Send(CSRedPaperFetchReq{packet->id});
  EXPECT_EQ(back.Last<SCRedPaperFetchResult>()->notify_reason, 0);
  PracticeBot again(*server_, "veteran");
  EXPECT_EQ(again.Count<SCRedPaperDetailInfo>(), 0);
}

// A packet of a guild member's goes to the guild, a newcomer let in a moment before among them.
TEST_F(RedPacketServerTest, AGuildMembersPacketGoesToTheGuildOnly) {
  PracticeBot veteran(*server_, "veteran");
  constexpr int kLotus = practice::Guild::kVeteranGuild;
  bo_.Send(CSApplyForJoinGuild{kLotus});
  // The application must be sent before this approval, and both before the packet, for bo to be a
  // member when it is handed out.
  veteran.Send(CSApplyForJoinGuildAck{kLotus, 0, 1, {bo_.GetRole().role_id}});
  veteran.Send(CSRedPaperCreateReq{RED_PAPER_TYPE::RED_PAPER_TYPE_RAND, 2, 2});
  bo_.Wait();
  // Ann is given time too; without it, her count of 0 could just mean that the offer had not
  // arrived yet.
  ann_.Wait();
  ASSERT_TRUE(bo_.Last<SCRedPaperDetailInfo>());
  EXPECT_EQ(bo_.Last<SCRedPaperDetailInfo>()->creater_uid, veteran.GetRole().role_id);
  EXPECT_EQ(ann_.Count<SCRedPaperDetailInfo>(), 0) << "ann is in no guild";
}

// A role that has left the guild grabs nothing of the packets made while it was a member.
TEST_F(RedPacketServerTest, ARoleThatLeftTheGuildGrabsNoneOfItsPackets) {
  PracticeBot veteran(*server_, "veteran");
  constexpr int kLotus = practice::Guild::kVeteranGuild;
  bo_.Send(CSApplyForJoinGuild{kLotus});
  veteran.Send(CSApplyForJoinGuildAck{kLotus, 0, 1, {bo_.GetRole().role_id}});
  // Bo is offered this packet as a member and nobody grabs from it, so he later holds a real id
  // with both shares left, and only his leaving explains the refusal.
  veteran.Send(CSRedPaperCreateReq{RED_PAPER_TYPE::RED_PAPER_TYPE_RAND, 4, 2});
  bo_.Wait();
  ASSERT_TRUE(bo_.Last<SCRedPaperDetailInfo>());
  const int id = LastId(bo_);
  bo_.Send(CSQuitGuild{kLotus});
  ASSERT_EQ(server_->Use<practice::Guild>().GuildOf(bo_.GetRole().role_id), nullptr);
  const int64_t gold = Gold(bo_);
  bo_.Send(CSRedPaperFetchReq{id});
  EXPECT_EQ(bo_.Count<SCRedPaperFetchResult>(), 0);
  EXPECT_EQ(Gold(bo_), gold);
}

// A maker has a few packets with shares left at once; another is refused, costing nothing, until
// one of them ends.
TEST_F(RedPacketServerTest, AMakerHasAFewPacketsOutAtOnceAndMoreOnceOneEnds) {
  constexpr int kMostLive = 5;
  const CSRedPaperCreateReq one_gold{RED_PAPER_TYPE::RED_PAPER_TYPE_COMMON, 1, 1};
  const int64_t gold = Gold(ann_);
  // Eight tries, of which five succeed: bo sees 5 offers and ann pays 5 gold.
  for (int k = 0; k < kMostLive + 3; ++k) ann_.Send(one_gold);
  bo_.Wait();
  EXPECT_EQ(bo_.Count<SCRedPaperDetailInfo>(), kMostLive);
  EXPECT_EQ(Gold(ann_), gold - kMostLive);
  // The packet has a single share, so one grab ends it and frees one place. Of the two requests
  // that follow, the first takes that place and the second is refused, which gives 6 offers and 6
  // gold spent.
  bo_.Send(CSRedPaperFetchReq{LastId(bo_)});
  ann_.Send(one_gold);
  ann_.Send(one_gold);
  bo_.Wait();
  EXPECT_EQ(bo_.Count<SCRedPaperDetailInfo>(), kMostLive + 1) << "one ended, and one more came";
  EXPECT_EQ(Gold(ann_), gold - kMostLive - 1);
}

TEST_F(RedPacketServerTest, AFallenWorldBossHandsAPacketToThoseOnItsGround) {
  constexpr int kWorldBoss = 3001;
  ASSERT_TRUE(server_->Use<practice::World>().Teleport(Of(ann_), 300));
  // The kill is announced directly, with no fight, so ann's place and the monster's id decide the
  // outcome.
  server_->Use<practice::Combat>().monster_killed.Emit(Of(ann_), {.monster_id = kWorldBoss});
  ann_.Wait();
  bo_.Wait();
  ASSERT_TRUE(ann_.Last<SCRedPaperDetailInfo>());
  EXPECT_EQ(ann_.Last<SCRedPaperDetailInfo>()->type, RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS);
  EXPECT_EQ(bo_.Count<SCRedPaperDetailInfo>(), 0) << "bo is elsewhere";
  server_->Use<practice::Combat>().monster_killed.Emit(Of(ann_), {.monster_id = kWorldBoss + 100});
  ann_.Wait();
  EXPECT_EQ(ann_.Count<SCRedPaperDetailInfo>(), 1) << "no packet for another monster";
  // The couple dungeon's boss is a world boss's kin, fought in a grove of its own.
  server_->Use<practice::Combat>().monster_killed.Emit(Of(bo_), {.monster_id = kWorldBoss});
  // Bo is the killer this time but was never moved to the boss's ground, so even he gets nothing.
  bo_.Wait();
  EXPECT_EQ(bo_.Count<SCRedPaperDetailInfo>(), 0) << "not away from the boss's ground";
}

}  // namespace
}  // namespace corvanth
