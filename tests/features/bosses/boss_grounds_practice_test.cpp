#include <optional>

#include "features/bosses/boss_ctrl.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "features/bosses/shengyin/shengyin_boss.h"
#include "features/bosses/shengyin/shenyin_boss_view.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/items/item_data.h"
#include "support/client_fixture.h"
#include "world/actors/main_role.h"
#include "world/logic/base_scene_logic.h"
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
  // The HUD's map corner tells the role's tile.
  EXPECT_TRUE(WaitFor([] { return Shows("(60,40)"); }, 30));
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

// A fresh round raises the totems as objects of the ground; automatic battle walks to the gold
// one, gathers it, and the role then holds it and carries the mark.
TEST_F(ShengYinGroundTest, AutomaticBattleGathersAFreeTotemAndTheRoleThenHoldsIt) {
  Play("/gm syround:");
  const BossData& data = Ctrl().Data();
  ASSERT_TRUE(
      WaitFor([&] { return data.GetSYTiemStatus() == 0 && data.GetTutengType(1) == 1; }, 5));
  BaseSceneLogic& logic = Scene::Instance().GetSceneLogic();
  logic.SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  const MainRole& hero = Scene::Instance().GetMainRole();
  ASSERT_TRUE(WaitFor([&] { return data.GetTuTengRoleObj(hero.GetObjId()); }, 30));
  const NameBoardText text = logic.GetRoleNameBoardText(hero.GetVo());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.front().text, Lang("Boss", "TotemHolder"));
}

// ---- The ShangGu vale's anger ----

// Of the content: in the first terrace of the vale each of the two elites angers it by 10 and
// each of the two bosses by 45, so that the four of them more than fill the anger.
constexpr int kFullAnger = 100;
constexpr int kTerraceMonsters = 4;

using ShangGuAngerTest = PracticeTest;

TEST_F(ShangGuAngerTest, KillsAngerTheValeAndFullAngerPutsTheRoleOutAfterItsCountDown) {
  Play(R"(enter veteran
route boss#boss_shanggu
until BossView/rich_sgenter_num Entries left
tap BossView/btn_goto_kfkill
until DabaoEnterConsumView/rich_cost
tap DabaoEnterConsumView/btn_enter
until lbl_map_name Ancient Vale)");
  const BossData& data = BossCtrl::Instance().Data();
  const auto anger = [&] { return data.GetDabaoBossAngryValue().first; };
  int before = anger();
  for (int kill = 1; kill <= kTerraceMonsters && anger() < kFullAnger; ++kill) {
    Play("/gm sgslay:");
    ASSERT_TRUE(WaitFor([&] { return anger() > before; }, 5)) << kill;
    before = anger();
  }
  EXPECT_EQ(anger(), kFullAnger);  // Never past full.
  const std::optional<int64_t> kick_out = data.GetDabaoBossAngryValue().second;
  ASSERT_TRUE(kick_out.has_value());
  EXPECT_GT(static_cast<double>(*kick_out), TimeCtrl::GetServerTime());
  EXPECT_TRUE(Shows("Ancient Vale"));
  Play("until lbl_map_name Willowmere");
}

}  // namespace
}  // namespace corvanth
