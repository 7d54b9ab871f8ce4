#include <memory>

#include "practice/server.h"
#include "protocol/fuben.h"
#include "protocol/marry.h"
#include "protocol/marry_dungeon.h"
#include "protocol/role.h"
#include "protocol/scene_exit.h"
#include "protocol/society.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

namespace Opera = QINGYUAN_OPERA_TYPE;

// The veteran is married to the friend bot, who buys, joins and chooses with him.
class CoupleGamesServerTest : public ::testing::Test {
 protected:
  practice::Player& Me() { return *server_->FindPlayer(me_.GetRole().role_id); }
  SCQingyuanInfo Counts() { return *me_.Last<SCQingyuanInfo>(); }
  void Gm(std::string_view command) { ASSERT_TRUE(server_->RunGmCommand(Me(), command, "")); }

  std::unique_ptr<practice::Server> server_ = StartPracticeServer();
  PracticeBot me_{*server_, "veteran"};
};

TEST_F(CoupleGamesServerTest, EntriesAreBoughtUpToTheLimitAndTheLoverBuysOneWhenAsked) {
  me_.Send(CSQingyuanReqInfo{});
  EXPECT_EQ(Counts().buy_fb_join_times, 0);
  for (int k = 0; k < 3; ++k)
    me_.Send(CSQingYuanOperaReq{Opera::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB});
  me_.Wait();
  EXPECT_EQ(Counts().self_buy_jion_fb_times, 2) << "the third purchase is past the limit";
  me_.Send(CSQingYuanOperaReq{Opera::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB_REQ});
  me_.Wait();
  EXPECT_EQ(Counts().buy_fb_join_times, 3);
  EXPECT_EQ(Counts().lover_buy_fb_times, 1);
}

TEST_F(CoupleGamesServerTest, APassedRunWaitsForBothMarksAndRewardsOnce) {
  me_.Send(CSEnterFB{.fb_type = FBCT_QINGYUAN});
  me_.Wait();
  ASSERT_TRUE(me_.Last<SCQingyuanFBInfo>());
  EXPECT_EQ(Counts().join_fb_times, 1);
  Gm("qyfbclear");
  me_.Wait();
  const SCQingyuanFBInfo passed = *me_.Last<SCQingyuanFBInfo>();
  ASSERT_EQ(passed.is_pass, 1);
  ASSERT_EQ(passed.rand_num_list.size(), 3U);
  EXPECT_GT(passed.choose_end_timestamp, 0);
  me_.Send(CSQingYuanFBChooseInfo{passed.rand_num_list[0]});
  me_.Wait();
  EXPECT_EQ(me_.Last<SCQingyuanFBInfo>()->is_choose_finish, 0) << "the partner has not chosen";
  server_->Advance(10);
  me_.Wait();
  const SCQingyuanFBInfo finished = *me_.Last<SCQingyuanFBInfo>();
  EXPECT_EQ(finished.is_choose_finish, 1);
  EXPECT_GT(finished.get_exp, 0);
  ASSERT_TRUE(me_.Last<SCChaExpChange>());
  EXPECT_EQ(me_.Last<SCChaExpChange>()->delta, finished.get_exp) << "the experience it says";
  const int finishes = me_.Count<SCQingyuanFBInfo>();
  me_.Send(CSQingYuanFBChooseInfo{passed.rand_num_list[1]});
  me_.Wait();
  EXPECT_EQ(me_.Count<SCQingyuanFBInfo>(), finishes) << "a second choice changes nothing";

  // The day's only entry is used.
  me_.Send(CSLeaveFB{});
  me_.Send(CSEnterFB{.fb_type = FBCT_QINGYUAN});
  me_.Wait();
  EXPECT_EQ(Counts().join_fb_times, 1);
}

// Two team mates who enter one after the other play one grove: the second one's kills count for
// both, both are offered the same marks, and the reward of each follows both choices.
TEST(CoupleDungeonPartnersTest, PartnersShareTheGroveAndTheRewardFollowsBothMarks) {
  std::unique_ptr<practice::Server> server = StartPracticeServer();
  PracticeBot ann(*server, "ann");
  PracticeBot bo(*server, "bo");
  ann.Send(CSGMCommand{"jointeam", "7"});
  ann.Send(CSChangeMustCheck{0});
  bo.Send(CSGMCommand{"jointeam", "7"});
  ann.Send(CSEnterFB{.fb_type = FBCT_QINGYUAN});
  bo.Send(CSEnterFB{.fb_type = FBCT_QINGYUAN});
  ann.Wait();
  bo.Wait();
  ASSERT_TRUE(ann.Last<SCQingyuanFBInfo>());
  ASSERT_TRUE(bo.Last<SCQingyuanFBInfo>());
  practice::Player& bo_player = *server->FindPlayer(bo.GetRole().role_id);
  ASSERT_TRUE(server->RunGmCommand(bo_player, "qyfbclear", ""));
  ann.Wait();
  bo.Wait();
  const SCQingyuanFBInfo passed = *ann.Last<SCQingyuanFBInfo>();
  ASSERT_EQ(passed.is_pass, 1) << "the grove that bo cleared is ann's too";
  EXPECT_EQ(bo.Last<SCQingyuanFBInfo>()->rand_num_list, passed.rand_num_list);

  ann.Send(CSQingYuanFBChooseInfo{passed.rand_num_list[1]});
  server->Advance(10);
  ann.Wait();
  EXPECT_EQ(ann.Last<SCQingyuanFBInfo>()->is_choose_finish, 0) << "no bot chooses for bo";
  bo.Send(CSQingYuanFBChooseInfo{passed.rand_num_list[1]});
  ann.Wait();
  bo.Wait();
  for (PracticeBot* partner : {&ann, &bo}) {
    const SCQingyuanFBInfo finished = *partner->Last<SCQingyuanFBInfo>();
    EXPECT_EQ(finished.is_choose_finish, 1);
    EXPECT_EQ(finished.is_same, 1);
    ASSERT_TRUE(partner->Last<SCChaExpChange>());
    EXPECT_EQ(partner->Last<SCChaExpChange>()->delta, finished.get_exp);
  }
}

TEST_F(CoupleGamesServerTest, AThrowRollsBothRowsAndItsRewardIsClaimedOnce) {
  me_.Send(CSInviteLoverReq{INVITE_LOVER_TYPE::PRESENT});
  me_.Wait();
  EXPECT_EQ(me_.Last<SCInviteLoverInfo>()->type, INVITE_LOVER_TYPE::PRESENT);
  me_.Send(CSDianChunReq{.type = DIAN_CHUN_REQ_TYPE::THROW_OR_BUY, .param = 1});
  me_.Wait();
  const SCCoupleDianChunInfo info = *me_.Last<SCCoupleDianChunInfo>();
  EXPECT_EQ(info.self_dice_data.size(), size_t{COMMON_CONSTS::COUPLE_DIANCUN_DICE_MAX});
  EXPECT_EQ(info.qingyuan_dice_data.size(), size_t{COMMON_CONSTS::COUPLE_DIANCUN_DICE_MAX});
  EXPECT_EQ(info.couple_dianchun_count, 1);
  EXPECT_EQ(me_.Last<SCCoupleDianChunGetRewardInfo>()->get_reward_flage, 0);
  me_.Send(CSCoupleDianChunGetRewardReq{});
  me_.Wait();
  EXPECT_EQ(me_.Last<SCCoupleDianChunGetRewardInfo>()->get_reward_flage, 0)
      << "not while fate may change";
  server_->Advance(16);
  me_.Send(CSCoupleDianChunGetRewardReq{});
  me_.Send(CSCoupleDianChunGetRewardReq{});
  me_.Wait();
  EXPECT_EQ(me_.Last<SCCoupleDianChunGetRewardInfo>()->get_reward_flage, 1);
  EXPECT_EQ(me_.Count<SCCoupleDianChunGetRewardInfo>(), 3) << "the second claim gets nothing";
  me_.Send(CSDianChunReq{.type = DIAN_CHUN_REQ_TYPE::THROW_OR_BUY, .param = 1});
  me_.Wait();
  EXPECT_EQ(me_.Last<SCCoupleDianChunInfo>()->couple_dianchun_count, 1) << "the dice rest";
}

}  // namespace
}  // namespace corvanth
