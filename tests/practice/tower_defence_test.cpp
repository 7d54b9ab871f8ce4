/*
 * These tests play the tower defence dungeon through the real client code against the practice
 * server. They send requests through the dungeon API, wait until the client's own data shows the
 * effect, and then check that data. Waiting comes first because an answer arrives some time after
 * its request. Where a request should be refused there is nothing to wait for, so the tests let a
 * second or so pass and check that nothing has changed.
 */
#include <string>

#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/tower_defence/defense_fb_ctrl.h"
#include "player/day_counter/day_counter_data.h"
#include "player/items/item_data.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/tower_defence.h"
#include "support/client_fixture.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using TowerDefenceRunsTest = PracticeTest;

constexpr int kSweepSeal = 26445;

const BuildTowerFbInfo* Bastion() {
  // A null result means that the client has no run information. Callers ask again for each check
  // and keep no pointer across a wait, during which the information may change.
  const std::optional<BuildTowerFbInfo>& info =
      DefenseFbCtrl::Instance().Data().GetBuildTowerFBSceneLogicInfo();
  return info ? &*info : nullptr;
}

// With no run this is -1, which no check expects, so waiting for a sum also waits for the run to
// be known. That is why later lines may use Bastion() without a null check.
int64_t Douhun() { return Bastion() != nullptr ? Bastion()->douhun : -1; }

int Count(DAY_COUNT id) { return DayCounterData::Instance().GetDayCount(id); }

TEST_F(TowerDefenceRunsTest, TowersCostAndRefundDouhunAndAnUndefendedGateFalls) {
  Play("enter veteran");
  Wait(3);
  dungeon::SendTaFangFb();
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneType() == SceneType::DefenseFb; }, 10));
  ASSERT_TRUE(WaitFor([] { return Douhun() == 3000; }, 5));
  EXPECT_EQ(Bastion()->cur_wave, -1);
  EXPECT_EQ(Count(DAYCOUNT_ID_BUILD_TOWER_FB_ENTER_TIMES), 1);

  dungeon::SendBuildTowerReq(BUILD_TOWER_OPERA_TYPE_BUILD, 0, 3);  // A soul bell: 1800.
  // The run starts with 3000, and the bell takes 1800 of it: 3000 - 1800 = 1200.
  ASSERT_TRUE(WaitFor([] { return Douhun() == 1200; }, 5));
  dungeon::SendBuildTowerReq(BUILD_TOWER_OPERA_TYPE_BUILD, 1, 3);  // Too dear now.
  dungeon::SendBuildTowerReq(BUILD_TOWER_OPERA_TYPE_BUILD, 0, 1);  // The spot is taken.
  // Both requests before this should fail, for price and for place, so a second is left for any
  // wrong effect to show.
  Wait(1);
  EXPECT_EQ(Douhun(), 1200);
  EXPECT_EQ(Bastion()->tower_info_list[1].tower_type, -1);
  dungeon::SendBuildTowerReq(BUILD_TOWER_OPERA_TYPE_REMOVE, 0, 0);
  // The refund is less than the price: 1200 + 1500 = 2700, so building and removing the bell has
  // cost 300.
  ASSERT_TRUE(WaitFor([] { return Douhun() == 2700; }, 5));  // A level-1 bell refunds 1500.
  EXPECT_EQ(Bastion()->tower_info_list[0].tower_type, -1);

  // With no tower standing, the waves walk through to the gate.
  dungeon::SendBuildTowerReq(BUILD_TOWER_OPERA_TYPE_FLUSH, 0, 0);
  // The waves need time to walk, hence the long limit; the wait ends as soon as the run is
  // finished.
  ASSERT_TRUE(WaitFor([] { return Bastion()->is_finish == 1; }, 240));
  EXPECT_EQ(Bastion()->is_pass, 0);
  EXPECT_GE(Bastion()->escape_monster_count, 8);
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneType() != SceneType::DefenseFb; }, 20));
}

// A bastion left while it is being built is lost: the lose panel that its leaving opens says so.
TEST_F(TowerDefenceRunsTest, ABastionLeftBeforeItsEndIsLost) {
  Play("enter veteran");
  Wait(3);
  dungeon::SendTaFangFb();
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneType() == SceneType::DefenseFb; }, 10));
  ASSERT_TRUE(WaitFor([] { return Douhun() == 3000; }, 5));
  // The client asks for confirmation before it leaves a run, so the alert has to be tapped before
  // the scene changes.
  dungeon::OnLeaveFBHandler();
  Play("tap Alert/btn_ok");
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneType() != SceneType::DefenseFb; }, 10));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuBenLoseView"); }, 5));
  EXPECT_NE(TextOf("FuBenLoseView/lbl_lose_advice").find("You left early"), std::string::npos);
}

TEST_F(TowerDefenceRunsTest, ASweepSpendsASealAndAnEntryAndBoughtEntriesFollowTheVipLevel) {
  Play("enter veteran");
  Wait(3);
  const int64_t seals = ItemData::Instance().GetItemNumInBagById(kSweepSeal);
  dungeon::SendSwipeFB(FBCT_TAFANG, 2);
  ASSERT_TRUE(WaitFor([] { return Count(DAYCOUNT_ID_BUILD_TOWER_FB_ENTER_TIMES) == 1; }, 5));
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(kSweepSeal), seals - 1);
  const SCFBDropInfo* drops = dungeon::Records().GetDropInfo(FBCT_TAFANG);
  // The record is dereferenced next, so a missing one must stop the test here.
  ASSERT_NE(drops, nullptr);
  EXPECT_EQ(drops->is_sweep, 1);

  dungeon::SendSwipeFB(FBCT_TAFANG, 0);  // The day's one free entry is spent.
  Wait(1);
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(kSweepSeal), seals - 1);
  // Four purchases are asked for and only two are counted; the surplus requests leave the counter
  // at its limit.
  for (int buy = 0; buy < 4; ++buy) dungeon::SendBuyFBEnterTimes(FBCT_TAFANG, 0);
  Wait(2);
  EXPECT_EQ(Count(DAYCOUNT_ID_BUILD_TOWER_FB_BUY_TIMES), 2);  // VIP 6 buys two a day.
}

}  // namespace
}  // namespace corvanth
