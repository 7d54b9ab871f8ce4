/*
 * Follows the player's top-up record on a practice server: unknown at first, then sent on entering
 * the world and raised by each accepted payment.
 */
#include "player/vip/money_path.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// The amount of the shipped VIP table from which a player is a super VIP.
constexpr int64_t kSuperVipGold = 30000;

TEST_F(PracticeTest, TheTopUpRecordIsTheServersAndGrowsOncePerPayment) {
  EXPECT_FALSE(MoneyPath::HistoryRecharge()) << "nothing is known before the server says";
  EXPECT_FALSE(MoneyPath::HistoryRechargeCount());
  EXPECT_FALSE(MoneyPath::IsSuperVip());

  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return MoneyPath::HistoryRecharge().has_value(); }));
  const int64_t paid = *MoneyPath::HistoryRecharge();
  const int count = *MoneyPath::HistoryRechargeCount();
  EXPECT_GT(paid, 0) << "the veteran has paid before";
  // Keeps the payment below positive and makes sure that it is what crosses the limit.
  ASSERT_LT(paid, kSuperVipGold);
  EXPECT_FALSE(MoneyPath::IsSuperVip());

  int records = 0;
  const Token heard = MoneyPath::Record().Connect([&] { ++records; });
  Play("/gm addchongzhi:0\n/gm addchongzhi:-5\n/gm addchongzhi:1000001");
  // Pays exactly what is lacking, so the total is 30000 and the limit proves inclusive. The three
  // payments before it are refused.
  Play("/gm addchongzhi:" + std::to_string(kSuperVipGold - paid));
  ASSERT_TRUE(WaitFor([&] { return records > 0; }));
  // Leaves time for a surplus record to arrive before they are counted.
  Wait(0.5);
  EXPECT_EQ(records, 1) << "refused payments send nothing";
  EXPECT_EQ(MoneyPath::HistoryRecharge(), kSuperVipGold);
  EXPECT_EQ(MoneyPath::HistoryRechargeCount(), count + 1);
  EXPECT_EQ(MoneyPath::Record()->today_recharge, kSuperVipGold - paid);
  EXPECT_TRUE(MoneyPath::IsSuperVip());
}

TEST_F(PracticeTest, ANewcomerIsKnownToHavePaidNothing) {
  Play("enter novice");
  ASSERT_TRUE(WaitFor([] { return MoneyPath::HistoryRecharge().has_value(); }));
  // Zero is a known amount here, unlike the missing value before login.
  EXPECT_EQ(MoneyPath::HistoryRecharge(), 0);
  EXPECT_EQ(MoneyPath::HistoryRechargeCount(), 0);
}

}  // namespace
}  // namespace corvanth
