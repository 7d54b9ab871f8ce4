#include <filesystem>
#include <optional>

#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/marriage/love_boxes.h"
#include "practice/features/social/marriage/marry_state.h"
#include "practice/features/social/society.h"
#include "protocol/game_enum.h"
#include "protocol/marry.h"
#include "protocol/marry_dungeon.h"
#include "protocol/marry_love_box.h"
#include "protocol/red_envelope.h"
#include "protocol/scene.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

namespace Opera = QINGYUAN_OPERA_TYPE;

constexpr int kMarryLevel = 80;
constexpr int kCloseEnough = 999;
constexpr int kWeddingKind = 1;  // Costs 520 gold.
constexpr int64_t kDivorceCoins = 250'000;
constexpr int kDivorceIntimacy = 500;
constexpr int64_t kBoxPrice = 198;
constexpr int64_t kEntryPrice = 50;
constexpr int kLoverBuysADay = 2;
constexpr int kBoxGift = 26905;  // Two of it come with a box, once.
constexpr int64_t kBoxSeconds = 30 * 86'400;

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

  void BoMarriesTheBot() {
    Friends().SetIntimacy(bo_->GetRole().role_id, Society::kPenFriendId, kCloseEnough);
    bo_->Send(CSMarryReq{.marry_type = kWeddingKind, .target_uid = Society::kPenFriendId});
    ASSERT_EQ(MarriageOf(bo_->GetRole().role_id).lover_uid, Society::kPenFriendId);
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
  ASSERT_TRUE(bo_->Last<SCQingyuanCoupleHaloTrigger>()) << "the couple's halo goes out";
  EXPECT_EQ(bo_->Last<SCQingyuanCoupleHaloTrigger>()->halo_type, 0);
  EXPECT_EQ(bo_->Last<SCQingyuanCoupleHaloTrigger>()->role1_uid, 0);
  EXPECT_EQ(bo_->Last<SCQingyuanCoupleHaloTrigger>()->role2_uid, bo);
  EXPECT_EQ(MarriageOf(ann).marry_state, MARRY_STATE::PROPOSE);
  EXPECT_EQ(Friends().IntimacyOf(ann, bo), kCloseEnough - kDivorceIntimacy);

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

// Asked for a love box, the friend bot buys one as a spouse who plays does: once the asker's has
// run out, at its price, which the asker pays; a box that still runs keeps its claims.
TEST_F(SocialRecordsTest, TheFriendBotBuysALoveBoxOnlyOnceTheAskersHasRunOut) {
  MeetAnnAndBo();
  BoMarriesTheBot();
  Give(*bo_, Money::kGold, 1000);
  const CSLoveboxBuyReq ask{.opera_type = 1};
  const auto claim_both = [&] {
    bo_->Send(CSLoveboxFetchReward{BAOXIA_TYPE::BUY_GET});
    bo_->Send(CSLoveboxFetchReward{BAOXIA_TYPE::EVERYDAY_GET});
  };
  const int64_t gold = Balance(*bo_, Money::kGold);
  bo_->Send(ask);
  ASSERT_EQ(bo_->Last<SCLoveboxBuyInfo>()->lovebox_buy_flag, 1);
  EXPECT_EQ(Balance(*bo_, Money::kGold), gold - kBoxPrice);
  claim_both();
  const int gifts = Bag::Count(Of(*bo_), kBoxGift);
  EXPECT_GT(gifts, 0);
  for (int k = 0; k < 3; ++k) {
    bo_->Send(ask);
    claim_both();
  }
  EXPECT_EQ(Balance(*bo_, Money::kGold), gold - kBoxPrice) << "the box still runs";
  EXPECT_EQ(Bag::Count(Of(*bo_), kBoxGift), gifts) << "its reward is had once";
  EXPECT_EQ(bo_->Last<SCLoveboxFetchReward>()->fetch_lovebox_buy_reward_flag, 1);

  Of(*bo_).State<LoveBoxState>().boxes.lovebox_buytime -= kBoxSeconds;  // It has run out.
  bo_->Send(ask);
  EXPECT_EQ(Balance(*bo_, Money::kGold), gold - 2 * kBoxPrice);
  claim_both();
  EXPECT_EQ(Bag::Count(Of(*bo_), kBoxGift), 2 * gifts) << "a new box, with its own reward";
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
  const CSQingYuanOperaReq answer{buy.opera_type, ann_->GetRole().role_id};
  ann_->Send(ask);
  bo_->Send(answer);
  ann_->Send(ask);
  AnnLeaves();
  bo_->Send(answer);
  EXPECT_EQ(AllGold(*bo_), gold - kLoverBuysADay * kEntryPrice);

  MeetAnnAndBo();
  ASSERT_TRUE(ann_->Last<SCQingyuanInfo>());
  EXPECT_EQ(ann_->Last<SCQingyuanInfo>()->lover_buy_fb_times, kLoverBuysADay);
  EXPECT_EQ(ann_->Last<SCQingyuanInfo>()->buy_fb_join_times, kLoverBuysADay);
  ann_->Send(ask);
  bo_->Send(answer);  // Past the limit, the ask went nowhere.
  EXPECT_EQ(ann_->Last<SCQingyuanInfo>()->lover_buy_fb_times, kLoverBuysADay);
}

// An ask is answered apart: the spouse's own purchase stays the spouse's, and an ask left
// waiting lapses with the marriage.
TEST_F(SocialRecordsTest, AnAskTakesNoPurchaseOfTheSpousesOwnAndLapsesWithADivorce) {
  MeetAnnAndBo();
  Wed();
  const int64_t ann = ann_->GetRole().role_id;
  const CSQingYuanOperaReq ask{Opera::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB_REQ};
  const CSQingYuanOperaReq buy{Opera::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB};
  const CSQingYuanOperaReq answer{buy.opera_type, ann};
  const auto hers = [&] {
    ann_->Wait();
    return ann_->Last<SCQingyuanInfo>()->lover_buy_fb_times;
  };
  ann_->Send(ask);
  bo_->Send(buy);
  EXPECT_EQ(bo_->Last<SCQingyuanInfo>()->self_buy_jion_fb_times, 1) << "his own";
  EXPECT_EQ(hers(), 0);
  bo_->Send(answer);
  EXPECT_EQ(hers(), 1);
  bo_->Send(answer);
  EXPECT_EQ(hers(), 1) << "answered once";

  ann_->Send(ask);
  Give(*bo_, Money::kCoin, kDivorceCoins);
  bo_->Send(CSQingyuanDivorceReqCS{});
  const int64_t gold = AllGold(*bo_);
  bo_->Send(answer);
  bo_->Send(buy);
  EXPECT_EQ(hers(), 1) << "not his spouse now";
  EXPECT_EQ(bo_->Last<SCQingyuanInfo>()->self_buy_jion_fb_times, 2);
  EXPECT_EQ(AllGold(*bo_), gold - kEntryPrice);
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
