#include <array>

#include "base/format.h"
#include "features/common/model_animate.h"
#include "features/common/roles/role_display.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/runtime/fu_ben_next_view.h"
#include "features/dungeons/runtime/fu_wen_jie_suo_view.h"
#include "features/dungeons/scene_of_type_fixture.h"
#include "features/dungeons/tower/welkin_ctrl.h"
#include "features/dungeons/tower/welkin_page.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "protocol/fuben.h"
#include "protocol/rank.h"
#include "protocol/scene.h"
#include "protocol/scene_exit.h"
#include "support/client_fixture.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

constexpr int kTowerTab = TabIndex::TabOf(TabIndex::fubenpanel_welkin);

WelkinData& Model() { return WelkinCtrl::Instance().Data(); }

int TowerEntries(SentMessages& sent) {
  int entries = 0;
  for (const CSEnterFB& enter : sent.All<CSEnterFB>()) {
    entries += enter.fb_type == FBCT_WELKIN ? 1 : 0;
  }
  return entries;
}

// The hall's frame, as far as the tower's tab needs one: its pages are the registered ones.
class WelkinTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    hall_ = std::make_unique<TabbedView>(
        ViewSettings{
            .name = "Hall", .view_name = std::string(GuideModuleName::FuBenPanel), .title = "Hall"},
        std::vector<TabSpec>{});
  }

  void TearDown() override { hall_.reset(); }

  void OpenTowerAt(int pass_level) {
    Push(SCTianxiangeInfo{.level = pass_level, .fetch_level = pass_level});
    hall_->Open(kTowerTab);
    Wait(0.5);
    Sent().Clear();
  }

  WelkinPage& Page() { return *hall_->FindPage<WelkinPage>(kTowerTab); }

  // Whether a terrace shows its guardian: the model under its monster place is visible.
  static bool ShowsGuardian(int terrace) {
    const Node* place = FindNode(Format("ph_welkin_pos_%d/ph_monster", terrace));
    if (place == nullptr) return false;
    for (const auto& child : place->Children()) {
      if (dynamic_cast<const ModelAnimate*>(&*child) && child->IsVisible()) return true;
    }
    return false;
  }

  std::unique_ptr<TabbedView> hall_;
};

TEST_F(WelkinTest, TheFigureStandsOnTheLastFloorPassedOfItsGroup) {
  struct Case {
    int pass_level;
    int terrace;      // Where the figure stands; 3 is also a group's start point.
    int first_floor;  // Of the three on the terraces.
  };
  const Case cases[] = {{0, 3, 1}, {1, 1, 1}, {3, 3, 4}, {4, 1, 4}, {5, 2, 4}, {6, 3, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(WelkinData::TerraceOf(c.pass_level), c.terrace) << c.pass_level;
    const auto rows = Model().GetTerraceListCfgByLevel(c.pass_level);
    ASSERT_EQ(rows.size(), 3u) << c.pass_level;
    EXPECT_EQ(rows[0]->level, c.first_floor) << c.pass_level;
    EXPECT_EQ(rows[2]->level, c.first_floor + 2) << c.pass_level;
  }
}

TEST_F(WelkinTest, NoPassLevelIsKnownBeforeTheTowerSaysSoOrPastItsTop) {
  EXPECT_EQ(Model().GetPassLevel(), -1);
  EXPECT_FALSE(Model().GetConfigByStep());
  EXPECT_TRUE(Model().CheckReachCapability());
  Push(SCTianxiangeInfo{.level = Model().GetCfgMaxLevel() + 1});
  EXPECT_EQ(Model().GetPassLevel(), -1);
  Push(SCTianxiangeInfo{.level = Model().GetCfgMaxLevel()});
  EXPECT_TRUE(Model().IsReachMaxLevel());
}

TEST_F(WelkinTest, TheRedDotAsksForEnoughPowerAndGoesOnceTheTowerIsEntered) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 100);
  Push(SCTianxiangeInfo{.level = 4});
  const int64_t needed = Model().GetCfgByLevel(5)->capability;
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::capability, needed - 1);
  Remind::Instance().DoRemind(RemindId::fb_welkin);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::fb_welkin), 0);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::capability, needed);
  Remind::Instance().DoRemind(RemindId::fb_welkin);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::fb_welkin), 1);

  Push(SCTianxiangeSceneInfo{.level = 5});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::fb_welkin), 0);
  Push(SCTianxiangeInfo{.level = 4});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::fb_welkin), 0);
}

TEST_F(WelkinTest, OnlyTheNextTerraceOrTheFirstFromTheStartPointCanBeChosen) {
  struct Case {
    int pass_level;
    int terrace;
    bool walks;    // Enters after a walk, not at once.
    int entries;   // Sent once everything has settled.
    bool refused;  // With the notice that the floor is not open.
  };
  const Case cases[] = {
      {0, 1, false, 1, false},  // From the start point straight in.
      {0, 2, false, 0, true},  {4, 2, true, 1, false},
      {4, 1, false, 0, false},  // Behind the figure: ignored.
      {4, 3, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pass_level << " " << c.terrace);
    OpenTowerAt(c.pass_level);
    Page().OnClickTerraceCallBack(c.terrace, false);
    EXPECT_EQ(Page().IsWalking(), c.walks);
    EXPECT_EQ(Shows("Clear the floors below first."), c.refused);
    Wait(4);
    EXPECT_EQ(TowerEntries(Sent()), c.entries);
    hall_->Close();
    Wait(6);
  }
}

// A group begins below the climb: down and to the right of the top terrace's corner, 284 across
// for each 678 down, and still on the stage, in front of the arrows.
TEST_F(WelkinTest, AtAGroupsStartTheFigureStandsBelowTheTopTerrace) {
  OpenTowerAt(3);
  const Node* stage = FindNode("welkin_shilian");
  const Node* top = FindNode("ph_welkin_pos_3");
  ASSERT_TRUE(stage && top);
  const Node* figure = nullptr;
  for (const auto& child : stage->Children()) {
    if (dynamic_cast<const RoleDisplay*>(&*child)) figure = &*child;
  }
  ASSERT_NE(figure, nullptr);
  const Vec2 corner = top->BoundsInParent().Corner();
  const float across = figure->Position().x - corner.x;
  const float down = corner.y - figure->Position().y;
  EXPECT_GT(across, 0);
  EXPECT_NEAR(across / down, 284.0 / 678.0, 0.01);
  EXPECT_TRUE(stage->LocalBounds().Contains(figure->Position()));
  const Node* arrow = FindNode("welkin_shilian/img_guide");
  ASSERT_NE(arrow, nullptr);
  EXPECT_GT(figure->ZOrder(), arrow->ZOrder()) << "the figure walks in front of the arrows";
}

// The figure's terrace shows neither guardian nor mark, those behind it the mark, those ahead
// their guardian; from a group's start point every guardian waits.
TEST_F(WelkinTest, TerracesBehindTheFigureAreMarkedAndThoseAheadShowTheirGuardian) {
  struct Case {
    int pass_level;
    std::array<bool, 3> guardian;
    std::array<bool, 3> passed;
  };
  const Case cases[] = {
      {0, {true, true, true}, {false, false, false}},
      {3, {true, true, true}, {false, false, false}},
      {4, {false, true, true}, {false, false, false}},
      {5, {false, false, true}, {true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pass_level);
    OpenTowerAt(c.pass_level);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(ShowsGuardian(i), c.guardian[i - 1]) << i;
      EXPECT_EQ(IsShown(Format("ph_welkin_pos_%d/img_pass", i)), c.passed[i - 1]) << i;
    }
    hall_->Close();
    Wait(6);
  }
}

// At the top the summit and the fetched mark stand alone: no terrace, no figure, no rune ahead,
// and a climb is refused with its notice.
TEST_F(WelkinTest, AtTheTopTheSummitStandsAloneAndAClimbIsRefused) {
  OpenTowerAt(Model().GetCfgMaxLevel());
  EXPECT_TRUE(IsShown("img_dengding"));
  EXPECT_TRUE(IsShown("img_yilingqu"));
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(IsShown(Format("ph_welkin_pos_%d/img_pass", i)));
  EXPECT_FALSE(ShowsGuardian(1));
  const Node* stage = FindNode("welkin_shilian");
  ASSERT_NE(stage, nullptr);
  for (const auto& child : stage->Children()) {
    if (dynamic_cast<const RoleDisplay*>(&*child)) EXPECT_FALSE(child->IsVisible());
  }
  if (const Node* reward = FindNode("ph_pt_reward1")) {
    for (const auto& child : reward->Children()) EXPECT_FALSE(child->IsVisible());
  }
  Page().OnClickTerraceCallBack(0, true);
  EXPECT_TRUE(Shows("You have climbed to the top of the Sky Pavilion."));
  Wait(4);
  EXPECT_EQ(TowerEntries(Sent()), 0);
}

TEST_F(WelkinTest, AWalkIgnoresTapsAndAClosedHallEntersNothing) {
  OpenTowerAt(4);
  Page().OnClickTerraceCallBack(2, false);
  Page().OnClickTerraceCallBack(3, false);
  Wait(4);
  EXPECT_EQ(TowerEntries(Sent()), 1);
  EXPECT_FALSE(hall_->IsOpen());

  Wait(2);
  OpenTowerAt(4);
  Page().OnClickTerraceCallBack(2, false);
  Wait(0.5);
  hall_->Close();
  Wait(4);
  EXPECT_EQ(TowerEntries(Sent()), 0);
}

TEST_F(WelkinTest, TheChallengeButtonAimsAtTheNextFloor) {
  OpenTowerAt(3);
  Tap("btn_change");
  Wait(4);
  EXPECT_EQ(TowerEntries(Sent()), 1);
}

TEST_F(WelkinTest, MyRankIsFoundInTheRankingOrIsFiftyPlus) {
  const int64_t me = RoleData::Vo().role_id;
  std::vector<PersonRankItem> ranking(7);
  for (size_t k = 0; k < ranking.size(); ++k) ranking[k].user_id = me + 1 + static_cast<int64_t>(k);
  ranking.back().user_id = me;
  OpenTowerAt(5);
  Push(SCGetPersonRankListAck{.rank_type = kTianXianGeRank, .rank_list = ranking});
  Wait(0.2);
  EXPECT_EQ(TextOf("rich_my_rank"), "My rank: 7");
  ranking.pop_back();
  Push(SCTianxiangeInfo{.level = 5});
  Push(SCGetPersonRankListAck{.rank_type = kTianXianGeRank, .rank_list = ranking});
  Wait(0.2);
  EXPECT_EQ(TextOf("rich_my_rank"), "My rank: 50+");
}

// The next-floor panel, as the finish of a floor opens it.
class NextFloorTest : public ClientTest {
 protected:
  static CommonPassVo Record(int is_pass) {
    CommonPassVo pass = FuBenData::CreateCommonPassVo();
    pass.is_pass = is_pass;
    pass.jinghua = 0;
    pass.reward_list = {
        {.item_id = 22005, .num = 3}, {.item_id = 0, .num = 9}, {.item_id = 26415, .num = 1}};
    return pass;
  }

  void Open(int is_pass) {
    dungeon::OpenFuBenNextView(Record(is_pass));
    Wait(0.5);
    Sent().Clear();
  }
};

TEST_F(NextFloorTest, ShowsTheItemsThatAreThereAndTheEssenceEvenAtNothing) {
  Open(1);
  EXPECT_TRUE(IsShown("FuBenNextView/ph_cell_2"));
  EXPECT_FALSE(IsShown("FuBenNextView/ph_cell_3"));
  EXPECT_EQ(TextOf("FuBenNextView/lbl_jinghua_num"), "0");
  EXPECT_FALSE(IsShown("FuBenNextView/layout_hunjing"));
  dungeon::CloseFuBenNextView();
  // A record whose essence was taken away shows no essence row at all.
  CommonPassVo without = Record(1);
  without.jinghua.reset();
  dungeon::OpenFuBenNextView(without);
  Wait(0.5);
  EXPECT_FALSE(IsShown("FuBenNextView/layout_jinghua"));
}

TEST_F(NextFloorTest, TheCountDownEntersTheNextFloorEvenAfterALossButExitStopsIt) {
  Open(0);
  // The label shows the length less a second at once.
  EXPECT_EQ(TextOf("FuBenNextView/lbl_end_time"), "Closes in 9 s");
  Tap("FuBenNextView/btn_win_jixu");
  EXPECT_EQ(TowerEntries(Sent()), 0);
  Wait(11);
  EXPECT_EQ(TowerEntries(Sent()), 1);
  EXPECT_FALSE(IsShown("FuBenNextView"));

  Open(1);
  Tap("FuBenNextView/btn_win_tuichu");
  Wait(12);
  EXPECT_EQ(TowerEntries(Sent()), 0);
}

TEST_F(NextFloorTest, ContinueWaitsWhileAHallGuideIsPending) {
  Open(1);
  FuBenPanelData& hall = FuBenPanelCtrl::Instance().Data();
  hall.SetFuBenJiangHuGuideFlag("1490|0|3");
  Tap("FuBenNextView/btn_win_jixu");
  EXPECT_TRUE(IsShown("FuBenNextView"));
  static_cast<void>(hall.GetFuBenJiangHuGuideFlag());
  Tap("FuBenNextView/btn_win_jixu");
  Wait(3);
  EXPECT_EQ(TowerEntries(Sent()), 1);
  EXPECT_FALSE(IsShown("FuBenNextView"));
}

// What follows a floor: nothing while the player stands on it, and its result a second after he
// has left it.
class FloorFinishTest : public SceneOfTypeTest {
 protected:
  static constexpr double kKickOutSeconds = 5;

  void Finish(int floor, int is_pass, int layer_seq) {
    EnterSceneOfType(SceneType::Fb_Welkin);
    Push(SCTianxiangeInfo{.level = is_pass ? floor : floor - 1});
    const auto kick_out = static_cast<int64_t>(TimeCtrl::GetServerTime() + kKickOutSeconds);
    Push(SCTianxiangeSceneInfo{.level = floor,
                               .delay_kickout_timestamp = kick_out,
                               .is_finish = 1,
                               .is_pass = is_pass,
                               .jinghua_num = 40,
                               .hunjing_num = 2,
                               .layer_seq = layer_seq,
                               .reward_item = {{.item_id = 22005, .num = 2}}});
    Sent().Clear();
  }

  // The server moves the role out to the field; the floor is left as the move begins.
  void Leave() {
    Push(SCEnterScene{.scene_id = kField, .obj_id = kMainObjId, .hp = 1000, .max_hp = 1000});
  }
};

TEST_F(FloorFinishTest, AFloorsResultOpensASecondAfterThePlayerLeavesIt) {
  struct Case {
    int floor, is_pass, layer_seq;
    const char* panel;
  };
  // Floor 36 opens the runes of group 6.
  const Case cases[] = {
      {35, 1, 5, "FuBenNextView"}, {36, 1, 6, "FuWenJieSuoView"}, {35, 0, 5, "FuBenLoseView"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    Finish(c.floor, c.is_pass, c.layer_seq);
    // Up to the kick-out the ended floor shows nothing and asks nothing.
    Wait(kKickOutSeconds - 1);
    EXPECT_FALSE(IsShown(c.panel));
    EXPECT_EQ(Sent().Count<CSLeaveFB>(), 0);
    Leave();
    Wait(0.5);
    EXPECT_FALSE(IsShown(c.panel));
    Wait(1);
    EXPECT_TRUE(IsShown(c.panel));
    EXPECT_EQ(Sent().Count<CSLeaveFB>(), 0) << "the player is out already";
    if (IsShown("FuWenJieSuoView")) Tap("FuWenJieSuoView/btn_queding");
    if (IsShown("FuBenLoseView")) Tap("FuBenLoseView/btn_lose_tuichu");
    dungeon::CloseFuBenNextView();
    ASSERT_TRUE(WaitFor([] { return GetScene().GetSceneType() == SceneType::Common; }));
  }
}

TEST_F(FloorFinishTest, TheRunePanelHandsTheFloorsRecordToTheNextFloorPanel) {
  Finish(36, 1, 6);
  Leave();
  Wait(1.5);
  ASSERT_TRUE(IsShown("FuWenJieSuoView"));
  Tap("FuWenJieSuoView/btn_queding");
  Wait(0.5);
  EXPECT_FALSE(IsShown("FuWenJieSuoView"));
  EXPECT_TRUE(IsShown("FuBenNextView"));
  EXPECT_EQ(TextOf("FuBenNextView/lbl_jinghua_num"), "40");
  EXPECT_EQ(TextOf("FuBenNextView/lbl_hunjing_num"), "2");
  dungeon::CloseFuBenNextView();

  // Left alone, it hands over after half a minute.
  Finish(36, 1, 6);
  Leave();
  Wait(1.5);
  ASSERT_TRUE(IsShown("FuWenJieSuoView"));
  Wait(29);
  EXPECT_TRUE(IsShown("FuWenJieSuoView"));
  Wait(1.5);
  EXPECT_FALSE(IsShown("FuWenJieSuoView"));
  EXPECT_TRUE(IsShown("FuBenNextView"));
}

// A next-floor panel that opens while the player is still on a floor, as another dungeon's result
// may open it, takes him out; outside the tower it sends nothing, and stopping there only closes.
TEST_F(FloorFinishTest, ANextFloorPanelInsideTheTowerLeavesItAndOutsideStopHereOnlyCloses) {
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.is_pass = 1;
  Finish(35, 1, 5);
  dungeon::OpenFuBenNextView(pass);
  Wait(0.5);
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);
  dungeon::CloseFuBenNextView();

  Leave();
  ASSERT_TRUE(WaitFor([] { return GetScene().GetSceneType() == SceneType::Common; }));
  Wait(1.5);
  ASSERT_TRUE(IsShown("FuBenNextView"));
  Tap("FuBenNextView/btn_win_tuichu");
  Wait(12);
  EXPECT_FALSE(IsShown("FuBenNextView"));
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);
  EXPECT_EQ(TowerEntries(Sent()), 0);
}

TEST_F(FloorFinishTest, RuneCardsStandTwoHundredAndFiftyApartAboutTheMiddle) {
  const RuneFetchRow keen{.seq = 1, .pandect = 2, .in_layer_open = 6, .rune_id = 23001};
  const RuneFetchRow azure{.seq = 1, .pandect = 2, .in_layer_open = 6, .rune_id = 23009};
  struct Case {
    std::vector<RuneFetchRow> runes;
    std::vector<float> xs;
  };
  const Case cases[] = {{{keen}, {458}}, {{keen, azure}, {336, 586}}};
  for (const Case& c : cases) {
    dungeon::OpenFuWenView(c.runes);
    Wait(0.5);
    for (size_t i = 0; i < c.xs.size(); ++i) {
      const Node* card = FindNode(Format("FuWenJieSuoView/fuwen_card_%d", i + 1));
      ASSERT_NE(card, nullptr) << c.runes.size() << " runes, card " << i + 1;
      EXPECT_FLOAT_EQ(card->Position().x, c.xs[i]);
    }
    EXPECT_EQ(FindNode(Format("FuWenJieSuoView/fuwen_card_%d", c.xs.size() + 1)), nullptr)
        << "no card stays from an earlier opening";
    // The wind rune gives health alone; its second line stays hidden.
    EXPECT_EQ(TextOf("FuWenJieSuoView/fuwen_card_1/lbl_des_3"), "Health+2040");
    EXPECT_FALSE(IsShown("FuWenJieSuoView/fuwen_card_1/lbl_des_4"));
    if (c.runes.size() > 1) {
      EXPECT_EQ(TextOf("FuWenJieSuoView/fuwen_card_2/lbl_des_4"), "Critical Rate+6.8%");
    }
    Tap("FuWenJieSuoView/btn_queding");
    Wait(0.5);
  }
}

TEST(RuneCardTest, SharesAreHundredthsWithAPercentButForThreeTypes) {
  struct Case {
    int type;
    int64_t value;
    const char* text;
  };
  const Case cases[] = {{4, 250, "+2.5%"}, {6, 150, "+1.5%"}, {5, 300, "+300"},
                        {15, 300, "+300"}, {17, 300, "+300"}, {3, 120, "+120"}};
  for (const Case& c : cases) {
    EXPECT_EQ(RuneAttrValueText(c.type, c.value), c.text) << c.type;
  }
}

}  // namespace
}  // namespace corvanth
