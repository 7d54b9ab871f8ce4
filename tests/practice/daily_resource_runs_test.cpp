#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "protocol/fuben.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using DailyResourceRunsTest = PracticeTest;

// The item dungeon of dailyfbconfig_auto: one free entry a day, and the veteran's VIP level
// allows two bought ones.
constexpr int kItemDungeon = 2;
constexpr int kVeteranBuys = 2;

const DailyFbProgress* ItemDay() {
  return DailyCtrl::Instance().Data().GetDailyFbProgress(kItemDungeon);
}

TEST_F(DailyResourceRunsTest, FreeEntriesRunOutAndBoughtOnesStopAtTheVipAllowance) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return ItemDay() != nullptr; }, 10));
  EXPECT_EQ(ItemDay()->free_times, 0);
  dungeon::SendEnterDailyFb(kItemDungeon);
  ASSERT_TRUE(WaitFor([] { return ItemDay()->free_times == 1; }, 5));
  // None is free now: a second free entry changes nothing.
  dungeon::SendEnterDailyFb(kItemDungeon);
  Wait(1);
  EXPECT_EQ(ItemDay()->free_times, 1);

  for (int buy = 0; buy <= kVeteranBuys; ++buy) dungeon::SendEnterDailyFb(kItemDungeon, 1);
  ASSERT_TRUE(WaitFor([] { return ItemDay()->buy_times == kVeteranBuys; }, 5));
  Wait(1);
  EXPECT_EQ(ItemDay()->buy_times, kVeteranBuys);
}

}  // namespace
}  // namespace corvanth
