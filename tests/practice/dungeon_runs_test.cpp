#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "support/client_fixture.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using DungeonRunsTest = PracticeTest;

bool InScene(SceneType type) { return Scene::Instance().GetSceneType() == type; }

TEST_F(DungeonRunsTest, ACopperLayerIsAPrivateRunCountedByTheDay) {
  Play("enter veteran");
  dungeon::SendTongBiFb(2);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::COPPER_FB); }, 10));
  EXPECT_EQ(Scene::Instance().GetSceneId(), 803);
  EXPECT_GT(dungeon::Records().GetOutFbTime(), 0);

  dungeon::SendLeaveFB();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));
}

const SCNewPetFbOtherInfo& PetDay() { return FuBenPanelCtrl::Instance().Data().GetPetAllInfo(); }

TEST_F(DungeonRunsTest, APetLevelIsWonWaveByWaveThenSweptAndItsEntriesBought) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return FuBenPanelCtrl::Instance().Data().pet_info.Received(); }, 10));
  const int used = PetDay().day_times;
  dungeon::SendPETFb(4);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::PET_FB); }, 10));
  EXPECT_EQ(Scene::Instance().GetSceneId(), 6133);
  ASSERT_TRUE(
      WaitFor([] { return FuBenPanelCtrl::Instance().Data().GetPetFBReward().has_value(); }, 120));
  EXPECT_EQ(FuBenPanelCtrl::Instance().Data().GetPetFBReward()->is_sweep_fb, 0);
  ASSERT_TRUE(WaitFor([] { return PetDay().pass_petfb_star.at(4) == 3; }, 5));
  EXPECT_EQ(PetDay().day_times, used + 1);
  dungeon::SendLeaveFB();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));

  FuBenPanelCtrl::SendChongWuFbOperate(NEW_PETFB_REQ_TYPE_AUTO_FB, 4);
  ASSERT_TRUE(WaitFor([used] { return PetDay().day_times == used + 2; }, 5));
  EXPECT_EQ(FuBenPanelCtrl::Instance().Data().GetPetFBReward()->is_sweep_fb, 1);

  // No entry is left now; a bought one comes within the VIP allowance only.
  const int allowance = FuBenPanelData::GetVipBuyPetCfg().AtLevel(VipData::GetRoleVipLevel());
  ASSERT_GT(allowance, 0);
  for (int buy = 0; buy <= allowance; ++buy) {
    FuBenPanelCtrl::SendChongWuFbOperate(NEW_PETFB_REQ_TYPE_BUY_TIMES);
  }
  ASSERT_TRUE(WaitFor([allowance] { return PetDay().buy_times == allowance; }, 5));
  Wait(1);
  EXPECT_EQ(PetDay().buy_times, allowance);
}

TEST_F(DungeonRunsTest, AnInspirationTakesItsPriceInCoinOrGold) {
  Play("enter veteran");
  const RoleInfo before = RoleData::Instance().GetRoleInfo();
  dungeon::SendFbGuwu(1);
  ASSERT_TRUE(WaitFor([&] { return RoleData::Instance().GetRoleInfo().gold < before.gold; }, 5));
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, before.gold - 10);
  dungeon::SendFbGuwu(0);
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
