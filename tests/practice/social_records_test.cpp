#include <filesystem>
#include <optional>

#include "practice/features/character/roles.h"
#include "practice/features/social/marriage/marry_state.h"
#include "practice/features/social/society.h"
#include "protocol/game_enum.h"
#include "protocol/marry.h"
#include "protocol/marry_dungeon.h"
#include "protocol/marry_love_box.h"
#include "protocol/red_envelope.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

namespace Opera = QINGYUAN_OPERA_TYPE;

constexpr int kMarryLevel = 80;
constexpr int kCloseEnough = 999;
constexpr int kWeddingKind = 1;  // Costs 520 gold.
constexpr int64_t kDivorceCoins = 250'000;
constexpr int64_t kBoxPrice = 198;
constexpr int64_t kEntryPrice = 50;
constexpr int kLoverBuysADay = 2;

// Friends, spouses and packets on a server that keeps a save and is restarted between steps.
class SocialRecordsTest : public testing::Test {
 protected:
  void SetUp() override { server_ = StartPracticeServer({.save_file = file_}); }
  void TearDown() override {
    ann_.reset();
    bo_.reset();
    server_.reset();
    std::filesystem::remove(file_);
  }

  // What the players did is saved, the server stops, and it starts again on its save.
  void Restart() {
    ann_.reset();
    bo_.reset();
    server_.reset();
    SetUp();
  }

  void AnnLeaves() {
    const int64_t ann = ann_->GetRole().role_id;
    ann_.reset();
    bo_->Wait();
    ASSERT_EQ(server_->FindPlayer(ann), nullptr);
  }

  Player& Of(const PracticeBot& bot) { return *server_->FindPlayer(bot.GetRole().role_id); }
  int64_t Balance(const PracticeBot& bot, int currency) {
    return Roles::Balance(Of(bot), currency);
  }
  int64_t AllGold(const PracticeBot& bot) {
    return Balance(bot, Money::kGold) + Balance(bot, Money::kBindGold);
  }
  void Give(const PracticeBot& bot, int currency, int64_t amount) {
    server_->Use<Roles>().Give(Of(bot), currency, amount);
  }
  Society& Friends() { return server_->Use<Society>(); }
  MarryState& MarriageOf(int64_t role_id) {
    return StateOf<MarryState>(*server_->Db().FindRole(role_id), *server_);
  }

  // Ann, a woman, and Bo, a man, both old enough to marry, with gold for it.
  void MeetAnnAndBo() {
    ann_.emplace(*server_, "ann");
    bo_.emplace(*server_, "bo");
    ann_->GetRole().sex = GameEnum::FEMALE;
    for (PracticeBot* bot : {&*ann_, &*bo_}) {
      server_->Use<Roles>().SetLevel(Of(*bot), kMarryLevel);
      Give(*bot, Money::kGold, 1000);
    }
  }

  // Bo proposes and Ann says yes; whether they wed is the server's.
  void BoProposes() {
    bo_->Send(CSMarryReq{.marry_type = kWeddingKind, .target_uid = ann_->GetRole().role_id});
    ann_->Send(
        CSMarryRet{.marry_type = kWeddingKind, .req_uid = bo_->GetRole().role_id, .is_accept = 1});
  }

  void Wed() {
    Friends().SetIntimacy(ann_->GetRole().role_id, bo_->GetRole().role_id, kCloseEnough);
    BoProposes();
    ASSERT_EQ(MarriageOf(bo_->GetRole().role_id).lover_uid, ann_->GetRole().role_id);
  }

  std::filesystem::path file_ =
      std::filesystem::temp_directory_path() /
      ("corvanth_social_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
  std::unique_ptr<Server> server_;
  std::optional<PracticeBot> ann_, bo_;
};

TEST_F(SocialRecordsTest, TheClosenessOfTwoFriendsAndWithItTheRightToMarrySurviveARestart) {
  MeetAnnAndBo();
  const int64_t ann = ann_->GetRole().role_id;
  const int64_t bo = bo_->GetRole().role_id;
  Friends().AddIntimacy(bo, ann, 2997);
  Restart();
  EXPECT_EQ(Friends().IntimacyOf(ann, bo), 2997);
  EXPECT_EQ(Friends().IntimacyOf(bo, ann), 2997);
  MeetAnnAndBo();
  BoProposes();
  EXPECT_EQ(MarriageOf(bo).lover_uid, ann);
  EXPECT_EQ(MarriageOf(ann).lover_uid, bo);
}

// The spouse who is away is divorced in the same step, so neither can be claimed twice.
TEST_F(SocialRecordsTest, ADivorceWhileTheSpouseIsAwayFreesTheSpouseToo) {
  MeetAnnAndBo();
  Wed();
  const int64_t ann = ann_->GetRole().role_id;
  const int64_t bo = bo_->GetRole().role_id;
  AnnLeaves();
  Give(*bo_, Money::kCoin, kDivorceCoins);
  bo_->Send(CSQingyuanDivorceReqCS{});
  EXPECT_EQ(MarriageOf(bo).lover_uid, 0);
  EXPECT_EQ(MarriageOf(ann).lover_uid, 0) << "the spouse who was away";
  EXPECT_EQ(MarriageOf(ann).marry_state, MARRY_STATE::PROPOSE);

  Restart();
  MeetAnnAndBo();
  EXPECT_EQ(server_->Use<Roles>().Vo(Of(*ann_)).lover_uid, 0);
  EXPECT_EQ(MarriageOf(ann).lover_uid, 0);
}

// The box is the spouse's, claimed by the spouse, bought once; a refused second costs nothing.
TEST_F(SocialRecordsTest, ALoveBoxBoughtForASpouseWhoIsAwayReachesTheSpouse) {
  MeetAnnAndBo();
  Wed();
  AnnLeaves();
  const int64_t gold = Balance(*bo_, Money::kGold);
  bo_->Send(CSLoveboxBuyReq{.opera_type = 0});
  bo_->Send(CSLoveboxBuyReq{.opera_type = 0});
  EXPECT_EQ(Balance(*bo_, Money::kGold), gold - kBoxPrice);
  EXPECT_EQ(bo_->Last<SCLoveboxBuyInfo>()->lovebox_buy_loverflag, 1);

  Restart();
  MeetAnnAndBo();
  ASSERT_TRUE(ann_->Last<SCLoveboxBuyInfo>());
  EXPECT_EQ(ann_->Last<SCLoveboxBuyInfo>()->lovebox_buy_flag, 1);
  ann_->Send(CSLoveboxFetchReward{BAOXIA_TYPE::BUY_GET});
  ann_->Send(CSLoveboxFetchReward{BAOXIA_TYPE::EVERYDAY_GET});
  ASSERT_TRUE(ann_->Last<SCLoveboxFetchReward>());
  EXPECT_EQ(ann_->Last<SCLoveboxFetchReward>()->fetch_lovebox_buy_reward_flag, 1);
  EXPECT_EQ(ann_->Last<SCLoveboxFetchReward>()->fetch_lovebox_day_reward_flag, 1);
}

// The friend bot is married only as close as a friend who plays, and buys entries as one does.
TEST_F(SocialRecordsTest, TheFriendBotMarriesAndBuysEntriesLikeALoverWhoPlays) {
  MeetAnnAndBo();
  const int64_t bo = bo_->GetRole().role_id;
  const CSMarryReq to_bot{.marry_type = kWeddingKind, .target_uid = Society::kPenFriendId};
  bo_->Send(to_bot);
  EXPECT_EQ(MarriageOf(bo).lover_uid, 0) << "not close enough yet";
  Friends().SetIntimacy(bo, Society::kPenFriendId, kCloseEnough);
  bo_->Send(to_bot);
  ASSERT_EQ(MarriageOf(bo).lover_uid, Society::kPenFriendId);

  const int64_t gold = AllGold(*bo_);
  for (int k = 0; k < kLoverBuysADay + 3; ++k) {
    bo_->Send(CSQingYuanOperaReq{Opera::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB_REQ});
  }
  ASSERT_TRUE(bo_->Last<SCQingyuanInfo>());
  EXPECT_EQ(bo_->Last<SCQingyuanInfo>()->lover_buy_fb_times, kLoverBuysADay);
  EXPECT_EQ(bo_->Last<SCQingyuanInfo>()->buy_fb_join_times, kLoverBuysADay);
  EXPECT_EQ(AllGold(*bo_), gold - kLoverBuysADay * kEntryPrice);
}

// A spouse who plays pays for each entry asked of it, within the bot's limit; the asker has the
// entry though away by then.
TEST_F(SocialRecordsTest, ASpouseWhoPlaysBuysEntriesWithinTheSameLimit) {
  MeetAnnAndBo();
  Wed();
  const int64_t gold = AllGold(*bo_);
  const CSQingYuanOperaReq ask{Opera::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB_REQ};
  const CSQingYuanOperaReq buy{Opera::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB};
  ann_->Send(ask);
  bo_->Send(buy);
  ann_->Send(ask);
  AnnLeaves();
  bo_->Send(buy);
  EXPECT_EQ(AllGold(*bo_), gold - kLoverBuysADay * kEntryPrice);

  MeetAnnAndBo();
  ASSERT_TRUE(ann_->Last<SCQingyuanInfo>());
  EXPECT_EQ(ann_->Last<SCQingyuanInfo>()->lover_buy_fb_times, kLoverBuysADay);
  EXPECT_EQ(ann_->Last<SCQingyuanInfo>()->buy_fb_join_times, kLoverBuysADay);
  ann_->Send(ask);
  bo_->Send(buy);  // Past the limit, the ask went nowhere: this is an entry of his own.
  EXPECT_EQ(ann_->Last<SCQingyuanInfo>()->lover_buy_fb_times, kLoverBuysADay);
}

// Shares grabbed before a restart stay grabbed; the rest of a packet that times out goes back to
// its maker, who was away when it did.
TEST_F(SocialRecordsTest, ARedPacketSurvivesARestartAndItsRestReturnsToItsMaker) {
  MeetAnnAndBo();
  const int64_t gold = Balance(*ann_, Money::kGold);
  ann_->Send(CSRedPaperCreateReq{RED_PAPER_TYPE::RED_PAPER_TYPE_COMMON, 30, 3});
  bo_->Wait();
  const int id = bo_->Last<SCRedPaperDetailInfo>()->id;
  bo_->Send(CSRedPaperFetchReq{id});
  ASSERT_EQ(bo_->Last<SCRedPaperFetchResult>()->fetch_gold, 10);

  Restart();
  MeetAnnAndBo();
  bo_->Send(CSRedPaperFetchReq{id});
  EXPECT_EQ(bo_->Count<SCRedPaperFetchResult>(), 0) << "had a share already";
  ann_->Send(CSRedPaperFetchReq{id});
  ASSERT_TRUE(ann_->Last<SCRedPaperFetchResult>());
  EXPECT_EQ(ann_->Last<SCRedPaperFetchResult>()->fetch_gold, 10);
  const int64_t after_grab = Balance(*ann_, Money::kGold);
  EXPECT_EQ(after_grab, gold + 1000 - 30 + 10);

  AnnLeaves();
  server_->Advance(86'401);
  bo_->Wait();
  Restart();
  MeetAnnAndBo();
  EXPECT_EQ(Balance(*ann_, Money::kGold), after_grab + 1000 + 10) << "the third share came back";
  ann_->Send(CSRedPaperFetchReq{id});
  EXPECT_EQ(ann_->Count<SCRedPaperFetchResult>(), 0) << "gone once it timed out";
}

}  // namespace
}  // namespace corvanth::practice
