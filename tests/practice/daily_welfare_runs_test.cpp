#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "player/role/role_data.h"
#include "protocol/fuben.h"
#include "support/client_fixture.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using DailyWelfareRunsTest = PracticeTest;

// The Wing Summit: its one free entry a day, the gold that doubles its gift, and the gift.
constexpr const char* kWingSummit = "DailyView/ph_richang_fbpage_2";
constexpr int64_t kDoubleGold = 30;
constexpr int kGift = 22042;

bool InWelfare() { return Scene::Instance().GetSceneType() == SceneType::WelfareFb; }

// A doubled entry takes its gold as the glade is entered and gives the gift twice once the keeper
// falls; the day's entry is then spent, and a second entry is refused without a purchase.
TEST_F(DailyWelfareRunsTest, ADoubledEntryPaysAtTheDoorAndGivesTheGiftTwice) {
  Play(std::string("enter veteran\nwait 3\nroute daily_dungeons\nwait 2\ntap ") + kWingSummit +
       "\ntap DailyView/btn_fuli_double\nwait 1");
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  const int64_t gifts = DailyData::GetItemNumInBag(kGift);

  Tap("DailyView/btn_fl_enter");
  ASSERT_TRUE(WaitFor(InWelfare, 10));
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, gold - kDoubleGold);
  EXPECT_EQ(DailyData::GetItemNumInBag(kGift), gifts);

  Play("/gm dailyclear:");
  ASSERT_TRUE(WaitFor([] { return IsShown("FuBenStarView"); }, 5));
  EXPECT_EQ(DailyData::GetItemNumInBag(kGift), gifts + 2);
  ASSERT_TRUE(WaitFor([] { return !InWelfare(); }, 15));

  const WelfareFbRecord* record = DailyCtrl::Instance().Data().GetDailyFbFBRoleInfo(Wing);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->day_times, 1);
  // With the day's entry spent, a second one is refused unless it is bought.
  dungeon::SendEnterFB(FBCT_WELFAREFB, Wing, 0);
  Wait(2);
  EXPECT_FALSE(InWelfare());
}

}  // namespace
}  // namespace corvanth
