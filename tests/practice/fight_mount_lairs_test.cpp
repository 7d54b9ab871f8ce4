/*
 * Plays the mount lairs through the client: one test clears lair 3 and is put back outside, the
 * other buys an entry and sweeps. Results are read from the client's own data, which changes only
 * once an answer arrives, so a WaitFor or a fixed Wait stands between a request and the check of
 * its effect.
 */
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "player/day_counter/day_counter_data.h"
#include "player/items/item_data.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "support/client_fixture.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using FightMountLairsTest = PracticeTest;

constexpr int kSweepWrit = 26416;

bool InScene(SceneType type) { return Scene::Instance().GetSceneType() == type; }
FuBenPanelData& Hall() { return FuBenPanelCtrl::Instance().Data(); }
int DayCount(int id) { return DayCounterData::Instance().GetDayCount(id); }
int64_t Writs() { return ItemData::Instance().GetItemNumInBagById(kSweepWrit); }

TEST_F(FightMountLairsTest, ASlainBossPassesTheLairAndTheWinFollowsTheKickOut) {
  Play("enter veteran\nwait 3");
  ASSERT_EQ(Hall().GetCanSelectMaxIndex(), 3);
  dungeon::SendEnterFB(FIGHT_MOUNT_FB, 3);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::FIGHT_MOUNT_FB); }, 10));
  EXPECT_EQ(DayCount(DAYCOUNT_ID_FIGHTMOUNT_FB_ENTER_TIMES), 1);

  Play("/gm fmclear");
  // The lair must read as passed before the kick-out is awaited, and the win window is looked for
  // only once the common scene is back.
  ASSERT_TRUE(WaitFor([] { return Hall().GetNewFightMountFbInfoByLevel(3) == 1; }, 10));
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 15));
  EXPECT_TRUE(WaitFor([] { return IsShown("FuBenCommonWinView"); }, 5));
}

TEST_F(FightMountLairsTest, PurchasesAndSweepsCountAndOnlyConqueredLairsSweep) {
  Play("enter veteran\nwait 3");
  const int64_t writs = Writs();
  ASSERT_GT(writs, 0);

  FuBenPanelCtrl::SendNewFightMountFbReq(FIGHT_MOUNT_FB_REQ_TYPE_BUY_ONCE);
  ASSERT_TRUE(WaitFor([] { return DayCount(DAYCOUNT_ID_FIGHTMOUNT_FB_BUY_TIMES) == 1; }, 5));

  // Lair 4 is not conquered: nothing is taken.
  FuBenPanelCtrl::SendNewFightMountFbReq(FIGHT_MOUNT_FB_REQ_TYPE_SWEEP, 4);
  // A refusal changes nothing that could be waited for, so a fixed second gives a wrongly accepted
  // sweep time to show.
  Wait(1);
  EXPECT_EQ(Writs(), writs);
  EXPECT_EQ(DayCount(DAYCOUNT_ID_FIGHTMOUNT_FB_ENTER_TIMES), 0);

  // A sweep counts as an entry, from 0 to 1 here.
  FuBenPanelCtrl::SendNewFightMountFbReq(FIGHT_MOUNT_FB_REQ_TYPE_SWEEP, 0);
  ASSERT_TRUE(WaitFor([] { return DayCount(DAYCOUNT_ID_FIGHTMOUNT_FB_ENTER_TIMES) == 1; }, 5));
  EXPECT_EQ(Writs(), writs - Hall().GetFightMountFbOther().sweep_mark_num);
  EXPECT_TRUE(WaitFor([] { return IsShown("FuBenCommonWinView"); }, 5));
}

}  // namespace
}  // namespace corvanth
