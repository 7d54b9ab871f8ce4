#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "protocol/fuben.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using DailyResourceRunsTest = PracticeTest;

// The moonlit court of dailyfbconfig_auto: two free entries a day, and the veteran's VIP level
// allows two bought ones.
constexpr int kCourtDungeon = 3;
constexpr int kCourtFree = 2;
constexpr int kVeteranBuys = 2;

const DailyFbProgress* CourtDay() {
  return DailyCtrl::Instance().Data().GetDailyFbProgress(kCourtDungeon);
}

TEST_F(DailyResourceRunsTest, FreeEntriesRunOutAndBoughtOnesStopAtTheVipAllowance) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return CourtDay() != nullptr; }, 10));
  EXPECT_EQ(CourtDay()->free_times, 0);
  for (int entry = 0; entry < kCourtFree; ++entry) dungeon::SendEnterDailyFb(kCourtDungeon);
  ASSERT_TRUE(WaitFor([] { return CourtDay()->free_times == kCourtFree; }, 5));
  // None is free now: a further free entry changes nothing.
  dungeon::SendEnterDailyFb(kCourtDungeon);
  Wait(1);
  EXPECT_EQ(CourtDay()->free_times, kCourtFree);

  for (int buy = 0; buy <= kVeteranBuys; ++buy) dungeon::SendEnterDailyFb(kCourtDungeon, 1);
  ASSERT_TRUE(WaitFor([] { return CourtDay()->buy_times == kVeteranBuys; }, 5));
  Wait(1);
  EXPECT_EQ(CourtDay()->buy_times, kVeteranBuys);
}

// A role below the dungeons' level is turned away, and no entry is counted.
TEST_F(DailyResourceRunsTest, ARoleBelowTheLevelIsTurnedAway) {
  Play("enter newcomer");
  ASSERT_TRUE(WaitFor([] { return CourtDay() != nullptr; }, 10));
  dungeon::SendEnterDailyFb(kCourtDungeon);
  EXPECT_TRUE(WaitFor([] { return Shows("This dungeon opens at level 130."); }, 3));
  EXPECT_EQ(CourtDay()->free_times, 0);
}

}  // namespace
}  // namespace corvanth
