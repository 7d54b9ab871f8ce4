#include "features/dungeons/runtime/fu_ben_ctrl.h"
#include "support/client_fixture.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using DungeonRunsTest = PracticeTest;

bool InScene(SceneType type) { return Scene::Instance().GetSceneType() == type; }

TEST_F(DungeonRunsTest, ACopperLayerIsAPrivateRunCountedByTheDay) {
  Play("enter veteran");
  FuBenCtrl::SendTongBiFb(2);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::COPPER_FB); }, 10));
  EXPECT_EQ(Scene::Instance().GetSceneId(), 803);
  EXPECT_GT(FuBenCtrl::Instance().Data().GetOutFbTime(), 0);

  FuBenCtrl::SendLeaveFB();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));
}

}  // namespace
}  // namespace corvanth
