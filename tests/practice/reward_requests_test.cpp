#include <gmock/gmock.h>

#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/day_counter.h"
#include "protocol/guild_war.h"
#include "protocol/kuafu_1v1.h"
#include "protocol/kuafu_3v3.h"
#include "protocol/server_activity.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kPatronToken = 33124;
constexpr int kYuanli = 90070;
// What the veteran's duel and trio clash rewards give, from their tables.
constexpr int kDuelToken = 26346;
constexpr int kDuelScoreGift = 28691;
constexpr int kSecondClashChest = 28688;

class PracticeRewardRequestsTest : public testing::Test {
 protected:
  Player& Me() { return *server_->FindPlayer(veteran_.GetRole().role_id); }
  void Send(MessageRef message) {
    veteran_.Send(message);
    veteran_.Wait();
  }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot veteran_{*server_, "veteran"};
};

// Five tokens buy a trail, taken once per request; the role then wears the trail it chose.
TEST_F(PracticeRewardRequestsTest, ThePatronStallTakesFiveTokensForEachTrailAndRefusesWithout) {
  EXPECT_EQ(Bag::Count(Me(), kPatronToken), 6) << "the veteran holds enough for a trail";
  Send(CSGMCommand{"additem", "33124 1"});
  ASSERT_EQ(Bag::Count(Me(), kPatronToken), 7);
  Send(CSOpenGameExchangeReq{.index = 1});
  EXPECT_EQ(Bag::Count(Me(), kPatronToken), 2);
  EXPECT_EQ(server_->Use<Roles>().Vo(Me()).appearance.footprint_effect_id, 133);
  for (const int index : {0, 2, -1}) {
    Send(CSOpenGameExchangeReq{.index = index});
    EXPECT_EQ(Bag::Count(Me(), kPatronToken), 2) << index;
  }
  EXPECT_EQ(server_->Use<Roles>().Vo(Me()).appearance.footprint_effect_id, 133);
}

// The veteran's guild heads the war's final order: its territory pays once a day.
TEST_F(PracticeRewardRequestsTest, TheTerritoryRewardIsPaidOnceADayToAPlacedGuild) {
  const int64_t coin = Roles::Balance(Me(), Money::kCoin);
  const int64_t yuanli = Roles::Balance(Me(), kYuanli);
  for (int asked = 0; asked < 3; ++asked) {
    Send(CSLingyuShuishouOperaReq{.opera_type = LINGYUSHUISHOU_OPERA_TYPE::FETCH_XMZ_REWARD});
  }
  EXPECT_EQ(Roles::Balance(Me(), Money::kCoin), coin + 300'000);
  EXPECT_EQ(Roles::Balance(Me(), kYuanli), yuanli + 30'000);
  EXPECT_EQ(server_->Use<DayCounters>().Get(Me(), DAYCOUNT_ID_XIANMENGZHAN_RANK_REWARD_TIMES), 1);
}

TEST_F(PracticeRewardRequestsTest, AGuildlessRoleHasNoTerritoryToBePaidFor) {
  PracticeBot loner(*server_, "loner");
  Player& player = *server_->FindPlayer(loner.GetRole().role_id);
  const int64_t coin = Roles::Balance(player, Money::kCoin);
  loner.Send(CSLingyuShuishouOperaReq{.opera_type = LINGYUSHUISHOU_OPERA_TYPE::FETCH_XMZ_REWARD});
  loner.Wait();
  EXPECT_EQ(Roles::Balance(player, Money::kCoin), coin);
}

// The veteran has joined four duels (the first reward taken) and holds 2,350 points (the first
// score reward taken): each reward reached pays its row's item once, at the veteran's level the
// higher one; what is not reached, taken or in the table pays nothing.
TEST_F(PracticeRewardRequestsTest, TheDuelsRewardsPayTheirRowsItemOnceAndOnlyWhenReached) {
  struct Claim {
    int fetch_type;
    int seq;
    int item_id;
    int64_t gain;
  };
  const Claim claims[] = {
      {CROSS_1V1_FETCH_REWARD_TYPE_JOIN_TIMES, 1, kDuelToken, 4},  // three duels joined
      {CROSS_1V1_FETCH_REWARD_TYPE_JOIN_TIMES, 0, kDuelToken, 0},  // taken before
      {CROSS_1V1_FETCH_REWARD_TYPE_JOIN_TIMES, 2, 28691, 0},       // five duels: not yet
      {CROSS_1V1_FETCH_REWARD_TYPE_SCORE, 1, kDuelScoreGift, 1},   // 1,500 points
      {CROSS_1V1_FETCH_REWARD_TYPE_SCORE, 3, 28693, 0},            // 3,000 points: not yet
      {CROSS_1V1_FETCH_REWARD_TYPE_SCORE, 9, kDuelScoreGift, 0},   // no such row
      {CROSS_1V1_FETCH_REWARD_TYPE_SCORE, -1, kDuelScoreGift, 0},
  };
  for (const Claim& claim : claims) {
    const int64_t before = Bag::Count(Me(), claim.item_id);
    for (int asked = 0; asked < 3; ++asked) {
      Send(CSCross1v1FetchRewardReq{.fetch_type = claim.fetch_type, .seq = claim.seq});
    }
    EXPECT_EQ(Bag::Count(Me(), claim.item_id), before + claim.gain)
        << claim.fetch_type << " " << claim.seq;
  }
}

// Five clashes played today and the first chest opened: the second is due, and the day counter
// that the window reads says so; it opens once, then the third wants ten clashes.
TEST_F(PracticeRewardRequestsTest, TheClashsDayChestsOpenInTurnOncePlayedAndPayTheirItem) {
  DayCounters& counters = server_->Use<DayCounters>();
  EXPECT_EQ(counters.Get(Me(), DAYCOUNT_ID_CROSS_MULTIUSER_CHALLENGE_DAYCOUNT_REWARD), 2);
  const int64_t before = Bag::Count(Me(), kSecondClashChest);
  for (int asked = 0; asked < 3; ++asked) Send(CSCrossMultiuserChallengeFetchDaycountReward{});
  EXPECT_EQ(Bag::Count(Me(), kSecondClashChest), before + 1);
  EXPECT_EQ(Bag::Count(Me(), 28689), 0);
  EXPECT_EQ(counters.Get(Me(), DAYCOUNT_ID_CROSS_MULTIUSER_CHALLENGE_DAYCOUNT_REWARD), 0);
}

}  // namespace
}  // namespace corvanth::practice
