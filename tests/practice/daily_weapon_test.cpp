#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "player/role/role_data.h"
#include "protocol/fuben.h"
#include "support/client_fixture.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using DailyWeaponTest = PracticeTest;

// The veteran stands at level 3 of chapter 1, whose arena is scene 3014, with two entries left.
constexpr int kLevelThreeScene = 3014;
constexpr int kEntryItem = 22009;

bool InScene(SceneType type) { return Scene::Instance().GetSceneType() == type; }
const SCWeaponFbInfo& Weapon() { return *DailyCtrl::Instance().Data().peteqfb_info; }
int StarsOf(int chapter, int level) {
  for (const WeaponFbLevel& record : Weapon().level_list.at(chapter)) {
    if (record.level == level) return record.star;
  }
  return 0;
}

// The page enters the level chosen; a pass opens the next level, and the level passed can then
// be swept; with no entries left the page adds one with an entry item.
TEST_F(DailyWeaponTest, ALevelEnteredFromThePageIsPassedSweptAndAddedAgain) {
  Play("enter veteran\nwait 3\nroute daily_dungeons#daily_pet_equip\nwait 2");
  ASSERT_EQ(Weapon().remain_day_times, 2);
  ASSERT_EQ(Weapon().open_level, 3);
  EXPECT_EQ(DailyCtrl::Instance().View().cur_peteq_page, 2);

  Tap("DailyView/btn_peteq_enter");
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::WeaponFb); }, 10));
  EXPECT_EQ(Scene::Instance().GetSceneId(), kLevelThreeScene);
  EXPECT_EQ(Weapon().remain_day_times, 1);

  Play("/gm weaponclear:");
  ASSERT_TRUE(WaitFor([] { return Weapon().open_level == 4; }, 10));
  EXPECT_EQ(StarsOf(1, 3), 3);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 15));

  Play("route daily_dungeons#daily_pet_equip\nwait 2\ntap DailyView/ph_guang4\nwait 1");
  Tap("DailyView/btn_peteq_saodang");
  ASSERT_TRUE(WaitFor([] { return Weapon().remain_day_times == 0; }, 5));

  // The veteran holds entry items, which go before gold.
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  const int64_t items = DailyData::GetItemNumInBag(kEntryItem);
  ASSERT_GT(items, 0);
  Tap("DailyView/btn_peteq_enter");
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert/btn_ok"); }, 3));
  EXPECT_FALSE(InScene(SceneType::WeaponFb));
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([] { return Weapon().remain_day_times == 1; }, 5));
  EXPECT_EQ(Weapon().buy_times, 0);
  EXPECT_EQ(DailyData::GetItemNumInBag(kEntryItem), items - 1);
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, gold);
}

// A level beyond the furthest one opened is refused, and so is a sweep of one never passed.
TEST_F(DailyWeaponTest, LevelsNotYetOpenOrPassedAreRefused) {
  Play("enter veteran\nwait 3");
  DailyCtrl::Instance().Data().SetCurPeteqfbChapterLevel(1, 5);
  dungeon::SendEnterFB(FBCT_WEAPONFB, 1, 5);
  Play("wait 2");
  EXPECT_FALSE(InScene(SceneType::WeaponFb));
  DailyCtrl::SendWeaponFbSaodang(1, 5, false);
  Play("wait 2");
  EXPECT_EQ(Weapon().remain_day_times, 2);
}

}  // namespace
}  // namespace corvanth
