#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/tower/welkin_ctrl.h"
#include "features/events/bizuo/bizuo_ctrl.h"
#include "protocol/fuben_panel.h"
#include "support/client_fixture.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using SkyTowerTest = PracticeTest;

bool InScene(SceneType type) { return Scene::Instance().GetSceneType() == type; }
WelkinData& Tower() { return WelkinCtrl::Instance().Data(); }
// The floor last climbed; an empty record before the first.
SCTianxiangeSceneInfo Floor() {
  const SCTianxiangeSceneInfo* floor = Tower().GetWelkinInfo();
  return floor != nullptr ? *floor : SCTianxiangeSceneInfo{};
}

TEST_F(SkyTowerTest, AClearedFloorRaisesThePassLevelAndTheNextFloorPanelGoesOn) {
  Play("enter veteran\nwait 3");
  ASSERT_EQ(Tower().GetPassLevel(), 30);

  dungeon::SendEnterWelkinFb();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Fb_Welkin); }, 10));
  EXPECT_EQ(Scene::Instance().GetSceneId(), 901);
  EXPECT_EQ(Floor().level, 31);

  constexpr int kSkyPavilionWork = 6;
  const auto floors_done = [] {
    return BiZuoCtrl::Instance().Data().GetcompleteTimeByIndex(kSkyPavilionWork).complete_times;
  };
  const int done = floors_done();
  Play("/gm welkinclear");
  ASSERT_TRUE(WaitFor([] { return Floor().is_finish == 1; }, 10));
  EXPECT_EQ(Floor().is_pass, 1);
  EXPECT_FALSE(Floor().reward_item.empty());
  EXPECT_GT(Floor().jinghua_num, 0);
  EXPECT_EQ(Tower().GetPassLevel(), 31);
  EXPECT_EQ(floors_done(), done + 1) << "the daily work counts the floor";

  // The tower's scene logic shows the floor's result as the player is put out.
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 15));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuBenNextView/btn_win_jixu"); }, 5));
  Tap("FuBenNextView/btn_win_jixu");
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Fb_Welkin); }, 10));
  EXPECT_EQ(Floor().level, 32);
}

TEST_F(SkyTowerTest, ANextFloorPanelShownInsideAFloorTakesThePlayerOut) {
  Play("enter veteran\nwait 3");
  dungeon::SendEnterWelkinFb();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Fb_Welkin); }, 10));
  Play("/gm welkinclear");
  ASSERT_TRUE(WaitFor([] { return Floor().is_finish == 1; }, 10));
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.is_pass = 1;
  dungeon::OpenFuBenNextView(pass);
  // Well before the floor's own kick-out.
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 2));
}

TEST_F(SkyTowerTest, LeavingAFloorEarlyLosesIt) {
  Play("enter veteran\nwait 3");
  dungeon::SendEnterWelkinFb();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Fb_Welkin); }, 10));
  dungeon::SendLeaveFB();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));
  ASSERT_TRUE(WaitFor([] { return Floor().is_finish == 1; }, 5));
  EXPECT_EQ(Floor().is_pass, 0);
  EXPECT_EQ(Tower().GetPassLevel(), 30);
}

}  // namespace
}  // namespace corvanth
