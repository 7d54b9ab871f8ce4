#include <cstdlib>

#include "features/bosses/boss_ctrl.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "features/bosses/shengyin/shengyin_boss.h"
#include "features/bosses/shengyin/shenyin_boss_view.h"
#include "framework/time_ctrl.h"
#include "player/items/item_data.h"
#include "support/client_fixture.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Of the content: a role enters with 100 energy, a boss slain there takes 5, and the first token
// of the day buys back half the energy of entering.
constexpr int kTicket = 27597;

BossCtrl& Ctrl() { return BossCtrl::Instance(); }

using ShengYinCrossingTest = PracticeTest;

// The Hollow Fox Matron stands at tile (60, 40) of the first ground.
TEST_F(ShengYinCrossingTest, TheRoleWalksToTheBossChosenInTheLobby) {
  Play("enter veteran");
  Ctrl().Data().SetCurSelectBossID(BossViewIndex::SYBOSS, 1, 3602);
  Play("/gm toscene:1470\nuntil lbl_map_name Seal Ground I");
  const TilePos matron{60, 40};
  const auto near = [&] {
    const TilePos at = Scene::Instance().GetMainRole().GetLogicPos();
    return std::abs(at.x - matron.x) <= 1 && std::abs(at.y - matron.y) <= 1;
  };
  EXPECT_TRUE(WaitFor(near, 30));
}

class ShengYinGroundTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    Play("enter veteran\n/gm toscene:1470\nuntil lbl_map_name Seal Ground I");
    ASSERT_TRUE(WaitFor([] { return Panel().IsBuilt() && Energy() == "100"; }, 5));
  }

  static ShenYinBossView& Panel() { return Ctrl().ShengYin().SceneView(); }
  static std::string Energy() { return Panel().Content()->Text("lbl_jingli").Text(); }
};

TEST_F(ShengYinGroundTest, TheGroundTellsTheTotemsClockAndNamesThemByTheirRows) {
  const BossData& data = Ctrl().Data();
  ASSERT_TRUE(WaitFor([&] { return data.GetSYFulshTime() > 0; }, 5));
  EXPECT_GT(static_cast<double>(data.GetSYFulshTime()), TimeCtrl::GetServerTime());
  // Standing totems are named at the first two rows; gone ones leave every row without one.
  const bool standing = data.GetSYTiemStatus() == 0;
  EXPECT_EQ(data.GetTutengType(1), standing ? 1 : 0);
  EXPECT_EQ(data.GetTutengType(2), standing ? std::optional(2) : std::optional(0));
  EXPECT_EQ(data.GetTutengType(3), standing ? std::nullopt : std::optional(0));
}

TEST_F(ShengYinGroundTest, SlayingABossSpendsEnergyAndATokenBuysHalfTheEntrysBack) {
  Play("/gm syslay:");
  ASSERT_TRUE(WaitFor([] { return Energy() == "95"; }, 5)) << Energy();

  const auto tokens = [] { return ItemData::Instance().GetItemNumInBagById(kTicket); };
  const int64_t before = tokens();
  ASSERT_GT(before, 0);
  Ctrl().GetXuShiCallback();
  ASSERT_TRUE(WaitFor([] { return IsShown("SYTicketView"); }, 2));
  Tap("SYTicketView/btn_enter_dabao");
  ASSERT_TRUE(WaitFor([] { return Energy() == "145"; }, 5)) << Energy();
  EXPECT_EQ(tokens(), before - 1);
}

}  // namespace
}  // namespace corvanth
