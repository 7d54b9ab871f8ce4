/*
 * Takes the veteran up the honour hall's tower by console kills and follows the passed mark in the
 * client's data: 0 before the climb, 1 at the top and back home, 0 once the hall opens again.
 * Outside the hall, the buy view is opened and a pause made before each reading.
 */
#include "features/arenas/kuafu_honorhalls/kuafu_honorhall_ctrl.h"
#include "features/arenas/kuafu_honorhalls/kuafu_honorhall_data.h"
#include "player/activity/activity_seams.h"
#include "protocol/activity_type.h"
#include "support/client_fixture.h"
#include "world/logic/logic_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using HonourHallClimbTest = PracticeTest;

constexpr int kFirstLayerScene = 5501;
constexpr int kTopLayerScene = 5509;

int PassedAll() { return KuafuHonorhallData::Instance().GetAttrInfo().is_pass_all_layer; }

// A climber who meets the top layer's need has passed the tower: the entry state says so, at home
// too, until the hall opens again.
TEST_F(HonourHallClimbTest, MeetingTheTopLayersNeedMarksTheTowerPassed) {
  Play("enter veteran\n/gm honorhall:open");
  KuafuHonorhallCtrl::Instance().OpenBuyView();
  Wait(1);
  EXPECT_EQ(PassedAll(), 0);
  ActivitySeams::Instance().cross_start(ACTIVITY_TYPE::KF_HONORHALLS, 0);
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneId() == kFirstLayerScene; }, 30));
  // The climb ends as soon as the mark is set; the cap of 200 kills makes a tower that never
  // reports it fail instead of looping forever.
  for (int kill = 0; kill < 200 && PassedAll() == 0; ++kill) {
    Play("/gm honorhall:kill");
    Wait(1);
  }
  EXPECT_EQ(Scene::Instance().GetSceneId(), kTopLayerScene);
  EXPECT_EQ(PassedAll(), 1);

  LogicSeams::Instance().connect_back();
  // The mark is read again only once the top layer's scene is left, to show that it outlasts the
  // hall.
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneId() != kTopLayerScene; }, 30));
  KuafuHonorhallCtrl::Instance().OpenBuyView();
  Wait(1);
  EXPECT_EQ(PassedAll(), 1);
  Play("/gm honorhall:open");
  KuafuHonorhallCtrl::Instance().OpenBuyView();
  Wait(1);
  EXPECT_EQ(PassedAll(), 0);
}

}  // namespace
}  // namespace corvanth
