#include <memory>

#include "practice/features/character/roles.h"
#include "protocol/red_envelope.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

class RedPacketServerTest : public ::testing::Test {
 protected:
  practice::Player& Of(const PracticeBot& bot) {
    return *server_->FindPlayer(bot.GetRole().role_id);
  }
  int64_t Gold(const PracticeBot& bot) {
    return practice::Roles::Balance(Of(bot), practice::Money::kGold);
  }
  int LastId(const PracticeBot& bot) { return bot.Last<SCRedPaperDetailInfo>()->id; }

  void SetUp() override {
    server_->Use<practice::Roles>().Give(Of(ann_), practice::Money::kGold, 1000);
  }

  // Neither is in a guild, so a packet goes to everybody online.
  std::unique_ptr<practice::Server> server_ = StartPracticeServer();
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
  bo_.Send(CSRedPaperFetchReq{id});
  ASSERT_EQ(bo_.Count<SCRedPaperFetchResult>(), 1) << "a second grab by the same role is refused";
  const SCRedPaperFetchResult first = *bo_.Last<SCRedPaperFetchResult>();
  EXPECT_EQ(first.notify_reason, 0);
  EXPECT_GE(first.fetch_gold, 1);
  EXPECT_LE(first.fetch_gold, 29);
  EXPECT_EQ(Gold(bo_), bo_before + first.fetch_gold);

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
  ann_.Send(CSRedPaperFetchReq{id});
  EXPECT_EQ(ann_.Last<SCRedPaperFetchResult>()->notify_reason, 1) << "too late";

  const int64_t gold = Gold(bo_);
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
  bo_.Send(CSRedPaperFetchReq{packet.id});
  EXPECT_EQ(bo_.Count<SCRedPaperFetchResult>(), 0);
  bo_.Send(CSWorldBossRedPaperFetchReq{packet.id});
  EXPECT_EQ(bo_.Last<SCRedPaperFetchResult>()->fetch_gold, 50);
}

}  // namespace
}  // namespace corvanth
