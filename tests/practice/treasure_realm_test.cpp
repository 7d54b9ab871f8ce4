/*
 * These tests follow the time a player may stay in the treasure realm, as the client's map data
 * reports it. The stay grows when a key is used, runs down while the player is inside, and decides
 * whether he may enter or remain. Requests go out through the map controller and the dungeon API,
 * and each check waits for the client's data or scene to change first.
 */
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/hud/map/map_ctrl.h"
#include "player/items/item_data.h"
#include "protocol/map.h"
#include "support/client_fixture.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using TreasureRealmTest = PracticeTest;
using enum LIMIT_TIME_DABAO_OPERA_TYPE;

constexpr int kKey = 26921;  // The realm's own key.

int StayLeft() {
  // Missing information gives -1, which keeps it apart from a stay that is used up and reads 0.
  const SCLimitTimeDaBaoInfo* info = MapData::Instance().GetLimitTimeDaBaoInfo();
  return info != nullptr ? info->last_time : -1;
}

bool InRealm() { return Scene::Instance().GetSceneType() == SceneType::DaBaoFb; }

TEST_F(TreasureRealmTest, TheDaysKeysComeOnceAndEachKeyBuysHalfAnHourThatRunsOnlyInside) {
  Play("enter veteran");
  // Waiting for 600 also waits for the first information to arrive, so the checks below do not run
  // on empty data.
  ASSERT_TRUE(WaitFor([] { return StayLeft() == 600; }, 10));
  EXPECT_FALSE(MapData::Instance().GetDaBaoIsGetFetch());
  const int64_t keys = ItemData::Instance().GetItemNumInBagById(kKey);
  MapCtrl::SendLimitTimeDaBaoOperaReq(LIMIT_TIME_DABAO_OPERA_TYPE_FETCH_KEY);
  ASSERT_TRUE(WaitFor([] { return MapData::Instance().GetDaBaoIsGetFetch(); }, 5));
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(kKey), keys + 2);
  // The second fetch of the day is turned down.
  MapCtrl::SendLimitTimeDaBaoOperaReq(LIMIT_TIME_DABAO_OPERA_TYPE_FETCH_KEY);
  Wait(1);
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(kKey), keys + 2);

  MapCtrl::SendLimitTimeDaBaoOperaReq(LIMIT_TIME_DABAO_OPERA_TYPE_USE_KEY);
  ASSERT_TRUE(WaitFor([] { return StayLeft() == 600 + 1800; }, 5));
  Wait(5);
  // Five seconds in town have taken nothing off: 600 + 1800 is still 2400.
  EXPECT_EQ(StayLeft(), 2400);

  dungeon::SendEnterFB(FBCT_LIMIT_TIME_DABAO);
  ASSERT_TRUE(WaitFor(InRealm, 10));
  EXPECT_EQ(Scene::Instance().GetSceneId(), 1500);
  Wait(3);
  dungeon::SendLeaveFB();
  ASSERT_TRUE(WaitFor([] { return !InRealm(); }, 10));
  // The client's figure is refreshed by asking again after the visit, and the wait ends once it is
  // below 2400.
  MapCtrl::SendLimitTimeDaBaoOperaReq(LIMIT_TIME_DABAO_OPERA_TYPE_REQ_INFO);
  ASSERT_TRUE(WaitFor([] { return StayLeft() < 2400; }, 5));
  // The lower bound shows that only the short visit was charged: a few seconds may go, but not 30.
  EXPECT_GT(StayLeft(), 2400 - 30);
}

TEST_F(TreasureRealmTest, ASpentStayPutsThePlayerOutAndKeepsTheRealmShut) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return StayLeft() == 600; }, 10));
  dungeon::SendEnterFB(FBCT_LIMIT_TIME_DABAO);
  ASSERT_TRUE(WaitFor(InRealm, 10));
  // The limit of 700 seconds is longer than the 600 of the stay, so the player is put out before
  // the wait gives up.
  ASSERT_TRUE(WaitFor([] { return !InRealm(); }, 700));
  EXPECT_EQ(StayLeft(), 0);
  dungeon::SendEnterFB(FBCT_LIMIT_TIME_DABAO);
  Wait(3);
  EXPECT_FALSE(InRealm());
}

}  // namespace
}  // namespace corvanth
