#include "features/dungeons/runtime/fu_ben_ctrl.h"
#include "player/role/role_data.h"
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

TEST_F(DungeonRunsTest, AnInspirationTakesItsPriceInCoinOrGold) {
  Play("enter veteran");
  const RoleInfo before = RoleData::Instance().GetRoleInfo();
  FuBenCtrl::SendFbGuwu(1);
  ASSERT_TRUE(WaitFor([&] { return RoleData::Instance().GetRoleInfo().gold < before.gold; }, 5));
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, before.gold - 10);
  FuBenCtrl::SendFbGuwu(0);
  ASSERT_TRUE(WaitFor(
      [&] {
        const RoleInfo& now = RoleData::Instance().GetRoleInfo();
        return now.bind_coin + now.coin < before.bind_coin + before.coin;
      },
      5));
  const RoleInfo& after = RoleData::Instance().GetRoleInfo();
  EXPECT_EQ(after.bind_coin + after.coin, before.bind_coin + before.coin - 200'000);
}

}  // namespace
}  // namespace corvanth
