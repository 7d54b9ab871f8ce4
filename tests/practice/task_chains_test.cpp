/*
 * Checks the veteran's daily task chains: the prize roll, skipping rings, and resetting stars and
 * committing tasks. Requests go out through static senders, and their effect is read from the
 * client's data through Chains(). Where a request should do nothing, the test waits a fixed time
 * and checks that nothing moved, as there is no change to wait for.
 */
#include "features/events/activity/activity_ctrl.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using PracticeTaskChainsTest = PracticeTest;

DailyActivityProtocols& Chains() { return ActivityCtrl::Instance().Daily(); }

// The veteran has forty rings in and three rolls taken: one roll waits.
TEST_F(PracticeTaskChainsTest, ARollEchoesTheCardAndItsPrizeIsGivenOncePerTenRings) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return Chains().GetTaskPaohuanData().commit_times == 40; }, 10));
  ASSERT_FALSE(Chains().GetPaohuanPoolList().empty());
  std::vector<PaoHuanRollResult> results;
  // Connected before the roll is sent, so its result cannot be missed. The token is declared after
  // `results` and so is destroyed before the vector the callback fills.
  const Token heard =
      Chains().roll_result.Connect([&](const PaoHuanRollResult& r) { results.push_back(r); });

  DailyActivityProtocols::SendPaoHuanRollReq(3);
  ASSERT_TRUE(WaitFor([&] { return !results.empty(); }, 5));
  EXPECT_EQ(results[0].reason, 1);
  EXPECT_EQ(results[0].clint_click_index, 3);
  // hit_seq is a position in the prize pool. A negative or too large one makes at() throw instead
  // of reading past the list.
  const PaoHuanRollItem& prize =
      Chains().GetPaohuanPoolList().at(static_cast<size_t>(results[0].hit_seq));
  // At least one, not exactly one, because the bag may have held the item before.
  EXPECT_GE(ItemData::Instance().GetItemNumInBagById(prize.item_id), 1);
  ASSERT_TRUE(
      WaitFor([] { return Chains().GetTaskPaohuanData().has_fetch_complete_all_reward == 4; }, 5));

  // Forty rings earn four rolls, all taken now.
  DailyActivityProtocols::SendPaoHuanRollReq(1);
  Wait(2);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(PracticeTaskChainsTest, SkippingAndStarsTakeTheirPrice) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return Chains().GetTaskTuMoData().star_level == 3; }, 10));
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  // This skip takes the count from 40 to 50 for 160 gold, which comes to 16 a ring.
  DailyActivityProtocols::SendPaoHuanSkipTask(1);
  ASSERT_TRUE(WaitFor([] { return Chains().GetTaskPaohuanData().commit_times == 50; }, 5));
  ASSERT_TRUE(WaitFor([&] { return RoleData::Instance().GetRoleInfo().gold == gold - 160; }, 5));
  // A ring whose task has moved on is not skipped.
  DailyActivityProtocols::SendPaoHuanSkipTask(0, 12345);
  Wait(1);
  EXPECT_EQ(Chains().GetTaskPaohuanData().commit_times, 50);

  DailyActivityProtocols::SendTumoResetStar();
  ASSERT_TRUE(WaitFor([] { return Chains().GetTaskTuMoData().star_level == 5; }, 5));
  DailyActivityProtocols::SendTumoCommitTask(1, 9001, 0);
  ASSERT_TRUE(WaitFor([] { return Chains().GetTaskTuMoData().commit_times == 20; }, 5));
  // A task_id of 0 means no task is left once the count stands at 20.
  EXPECT_EQ(Chains().GetTaskTuMoData().task_id, 0);
}

}  // namespace
}  // namespace corvanth
