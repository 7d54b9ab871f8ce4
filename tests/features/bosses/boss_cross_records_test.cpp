#include "features/bosses/boss_ctrl.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "framework/language.h"
#include "protocol/boss_cross.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

// Of the content: the cross-server layer 1 lists the Rift Crystal 3441, the Rift Stalker 3430
// and the bosses 3411 and 3412; layer 2 the crystal 3442, the stalker 3433 and the boss 3413.
constexpr int kCrystal = 3441;
constexpr int kStalker = 3430;
constexpr int kBoss = 3411;

BossCtrl& Ctrl() { return BossCtrl::Instance(); }
BossData& Model() { return Ctrl().Data(); }

using CrossSceneRecords = ClientTest;

TEST_F(CrossSceneRecords, ALayersWordCountsItsCrystalAndEliteBesideItsBosses) {
  Model().SetCrossBossSceneInfo({.layer = 1,
                                 .left_treasure_crystal_num = 2,
                                 .treasure_crystal_next_flush_timestamp = 5000,
                                 .left_monster_count = 1,
                                 .monster_next_flush_timestamp = 0,
                                 .boss_list = {{.boss_id = kBoss, .is_exist = 1}}});
  const CrossBossRefreshInfo* crystal = Model().GetCrossBossById(kCrystal);
  ASSERT_NE(crystal, nullptr);
  EXPECT_EQ(crystal->left_num, 2);
  EXPECT_EQ(crystal->exist, 1);
  EXPECT_EQ(crystal->next_refresh_time, 5000);
  const CrossBossRefreshInfo* stalker = Model().GetCrossBossById(kStalker);
  ASSERT_NE(stalker, nullptr);
  EXPECT_EQ(stalker->left_num, 1);
  EXPECT_EQ(stalker->exist, 0);  // No return time: none is on its way.
  EXPECT_EQ(Model().GetCrossBossById(kBoss)->left_num, 0);
  // The second layer's word counts its own crystal and stalker, and leaves the first's.
  Model().SetCrossBossSceneInfo(
      {.layer = 2, .left_treasure_crystal_num = 3, .left_monster_count = 4});
  EXPECT_EQ(Model().GetCrossBossById(kCrystal)->left_num, 2);
  EXPECT_EQ(Model().GetCrossBossById(3442)->left_num, 3);
  EXPECT_EQ(Model().GetCrossBossById(3433)->left_num, 4);
  EXPECT_EQ(Model().GetCrossBossById(kStalker)->left_num, 1);
  // A layer the sheets lack adds no crystal or stalker.
  Model().SetCrossBossSceneInfo(
      {.layer = 7, .left_treasure_crystal_num = 9, .left_monster_count = 9});
  EXPECT_EQ(Model().GetCrossBossById(kStalker)->left_num, 1);
}

class CrossRecordsPageTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    Ctrl().Open(BossViewIndex::KFBoss);
    Wait(1);
  }

  // The entry chosen on the page, as the model was told.
  static int Chosen() { return Model().GetCurSelectBossID().boss_id; }

  static std::string Counted() { return FindNode("BossView/text_have_crystal")->ShownText(); }
};

// The counts redraw the chosen entry where it stands: the choice does not go back to the first.
TEST_F(CrossRecordsPageTest, TheCrystalAndEliteCountsShowAsTheLayersWordArrives) {
  ASSERT_EQ(Chosen(), kCrystal);
  Push(SCCrossBossSceneInfo{.layer = 1, .left_treasure_crystal_num = 2, .left_monster_count = 1});
  EXPECT_EQ(Counted(), Lang("Boss", "LeftNum", "Rift Crystal", 2));
  Tap("BossView/layout_kfboss_list_2");
  ASSERT_EQ(Chosen(), kStalker);
  EXPECT_EQ(Counted(), Lang("Boss", "LeftNum", "Rift Stalker", 1));
  Push(SCCrossBossSceneInfo{.layer = 1, .left_treasure_crystal_num = 2, .left_monster_count = 0});
  EXPECT_EQ(Chosen(), kStalker);
  EXPECT_EQ(Counted(), Lang("Boss", "LeftNum", "Rift Stalker", 0));
}

// The reply opens the record, which believes the list over the count it claims.
TEST_F(CrossRecordsPageTest, AskingForABosssKillsOpensTheRecordOnTheReply) {
  Tap("BossView/layout_kfboss_list_3");
  ASSERT_EQ(Chosen(), kBoss);
  Sent().Clear();
  Tap("BossView/btn_kfboss_kill");
  const std::optional<CSCrossBossReq> asked = Sent().Last<CSCrossBossReq>();
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(asked->opera_type, KfReqType::KILLRECORD);
  EXPECT_EQ(asked->param1, 1);
  EXPECT_EQ(asked->param2, kBoss);
  EXPECT_FALSE(IsShown("BossKillRecordView"));

  Push(SCCrossBossBossKillRecord{
      .record_count = 9,
      .killer_record_list = {{.uuid = 1, .killer_name = "Ysolde", .dead_timestamp = 100},
                             {.uuid = 2, .killer_name = "{face;1}Rook", .dead_timestamp = 50}}});
  ASSERT_TRUE(IsShown("BossKillRecordView"));
  EXPECT_TRUE(Shows("by Ysolde"));
  EXPECT_TRUE(Shows("by {face;1}Rook"));
  EXPECT_EQ(Model().GetCrossBossBossKillRecord().size(), 2U);
}

}  // namespace
}  // namespace corvanth
