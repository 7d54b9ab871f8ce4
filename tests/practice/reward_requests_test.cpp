#include <gmock/gmock.h>

#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/day_counter.h"
#include "protocol/guild_war.h"
#include "protocol/server_activity.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kPatronToken = 33124;
constexpr int kYuanli = 90070;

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
  Send(CSGMCommand{"additem", "33124 7"});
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

}  // namespace
}  // namespace corvanth::practice
