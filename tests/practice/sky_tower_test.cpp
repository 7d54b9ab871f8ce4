#include "features/dungeons/runtime/fu_ben_ctrl.h"
#include "features/dungeons/tower/welkin_ctrl.h"
#include "support/client_fixture.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using SkyTowerTest = PracticeTest;

bool InScene(SceneType type) { return Scene::Instance().GetSceneType() == type; }
WelkinData& Tower() { return WelkinCtrl::Instance().Data(); }

// The tower's scene logic runs the finish flow as the player leaves a floor; here the test
// stands in for it.
TEST_F(SkyTowerTest, AClearedFloorRaisesThePassLevelAndTheNextFloorPanelGoesOn) {
  Play("enter veteran\nwait 3");
  ASSERT_EQ(Tower().GetPassLevel(), 30);

  FuBenCtrl::Instance().SendEnterWelkinFb();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Fb_Welkin); }, 10));
  EXPECT_EQ(Scene::Instance().GetSceneId(), 901);
  EXPECT_EQ(Tower().scene_info->level, 31);

  Play("/gm welkinclear");
  ASSERT_TRUE(WaitFor([] { return Tower().scene_info->is_finish == 1; }, 10));
  EXPECT_EQ(Tower().scene_info->is_pass, 1);
  EXPECT_FALSE(Tower().scene_info->reward_item.empty());
  EXPECT_GT(Tower().scene_info->jinghua_num, 0);
  EXPECT_EQ(Tower().GetPassLevel(), 31);

  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 15));
  WelkinCtrl::Instance().TianxiangeSceneFinishView();
  ASSERT_TRUE(WaitFor([] { return IsShown("FuBenNextView/btn_win_jixu"); }, 5));
  Tap("FuBenNextView/btn_win_jixu");
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Fb_Welkin); }, 10));
  EXPECT_EQ(Tower().scene_info->level, 32);
}

TEST_F(SkyTowerTest, LeavingAFloorEarlyLosesIt) {
  Play("enter veteran\nwait 3");
  FuBenCtrl::Instance().SendEnterWelkinFb();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Fb_Welkin); }, 10));
  FuBenCtrl::SendLeaveFB();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));
  ASSERT_TRUE(WaitFor([] { return Tower().scene_info->is_finish == 1; }, 5));
  EXPECT_EQ(Tower().scene_info->is_pass, 0);
  EXPECT_EQ(Tower().GetPassLevel(), 30);
}

}  // namespace
}  // namespace corvanth
