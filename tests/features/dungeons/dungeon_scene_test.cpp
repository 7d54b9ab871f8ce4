#include "features/dungeons/scene/dungeon_scene.h"
#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/status.h"
#include "features/dungeons/hall/hall_seams.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/runtime/star_count_down.h"
#include "features/dungeons/scene/copper_task_panel.h"
#include "features/dungeons/scene/dungeon_scene_logics.h"
#include "features/dungeons/scene/scene_panels.h"
#include "features/hud/hud_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/fight.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "protocol/game_enum.h"
#include "protocol/mainui.h"
#include "protocol/scene.h"
#include "protocol/team_climb_tower.h"
#include "support/scene_fixture.h"
#include "ui/controls/number_bar.h"
#include "ui/text/rich_text.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/logic_seams.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

constexpr int kCopperLayer = 801;

class DungeonSceneTest : public SceneTest {
 protected:
  // The panel's plate, its block's first child, reaches past the words on both sides.
  static void ExpectOnItsPlate(const Node& words) {
    constexpr float kMargin = 6;
    const Rect box = words.BoundsOnScreen();
    const Rect plate = words.Parent()->Children().front()->BoundsOnScreen();
    EXPECT_GE(box.x, plate.x + kMargin) << words.Name();
    EXPECT_LE(box.Right(), plate.Right() - kMargin) << words.Name();
  }
  // A listed scene made over into one of that type: each type takes the next spare id.
  void EnterSceneOfType(SceneType type) {
    static constexpr int kSpareIds[] = {6129, 6130, 6131, 6132, 6133, 6134,
                                        6135, 802,  803,  804,  805,  601};
    auto [found, added] = ids_.try_emplace(type, 0);
    if (added) found->second = kSpareIds[ids_.size() - 1];
    const int id = found->second;
    if (added) {
      WriteContent(Format("scripts/config/scenes/scene_%d.json", id),
                   Format(R"({"id": %d, "name": "Test", "scene_type": %d, "width": 4000,)"
                          R"( "height": 3000})",
                          id, static_cast<int>(type)));
    }
    EnterScene(id);
  }
  std::map<SceneType, int> ids_;
  static int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }
  static CopperTaskPanel& Copper() { return *hud::GetPart<CopperTaskPanel>(); }
  static Node& Star(int i) { return Copper().GetNode(Format("img_star_%d", i)); }
  // Long enough for the star block to fly in, settle and start its count-down.
  void LetTheStarsSettle() { Wait(4); }

  // The goal words write at 22, whole, clear of the star block and inside the panel and its plate.
  static void ExpectRoomyGoal(std::string_view view) {
    const auto& goal = dynamic_cast<const RichText&>(*FindNode(Format("%s/rich_txt", view)));
    EXPECT_EQ(goal.Style().size, 22) << view;
    EXPECT_FALSE(goal.WasCut()) << view << ": " << goal.ShownText();
    const Rect words = goal.BoundsOnScreen();
    EXPECT_FALSE(words.Intersects(FindNode(Format("%s/layout_star", view))->BoundsOnScreen()))
        << view;
    const Node& panel = *FindNode(std::string(view));
    EXPECT_EQ(panel.BoundsOnScreen().Intersection(words), words) << view;
    ExpectOnItsPlate(goal);
  }

  void PushCopper(int wave, int stars, int64_t next_star_in = 60) {
    Push(SCCoinFBInfo{.cur_wave = wave,
                      .cur_star_num = stars,
                      .cur_layer = 1,
                      .next_star_timestamp = Now() + next_star_in});
  }
};

// The drop rates are the copper table's, which the hall answers.
TEST_F(DungeonSceneTest, TheCopperPanelStandsForTheLayerAndGoesWithIt) {
  EnterScene(kCopperLayer);
  ASSERT_TRUE(IsShown("CopperTaskView"));
  EXPECT_EQ(dungeon::Records().GetEnterFb(), FBCT_TONGBIBEN);
  ExpectRoomyGoal("CopperTaskView");
  PushCopper(1, 3, 75);
  EXPECT_EQ(TextOf("CopperTaskView/lbl_boshu"), "1/4");
  EXPECT_THAT(TextOf("CopperTaskView/rich_star_tips"),
              testing::HasSubstr("Top rating! Drop rate 140%"));
  // The longest tip, at the top rating, is read whole in its two lines.
  const auto* tip = dynamic_cast<const RichText*>(FindNode("CopperTaskView/rich_star_tips"));
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(tip->WasCut()) << tip->ShownText();
  SaveShot("dungeon_copper_drop_rate");
  PushCopper(1, 2, 75);
  EXPECT_THAT(TextOf("CopperTaskView/rich_star_tips"), testing::HasSubstr("Drop rate now 100%"));
  LetTheStarsSettle();
  EXPECT_THAT(TextOf("CopperTaskView/rich_star_tips"), testing::HasSubstr("then 1 of 3 stars"));
  EXPECT_THAT(TextOf("CopperTaskView/rich_star_tips"), testing::HasSubstr("01:1"));
  const auto* rating = dynamic_cast<const RichText*>(FindNode("CopperTaskView/rich_star_tips"));
  ASSERT_NE(rating, nullptr);
  EXPECT_EQ(rating->LineCount(), 1);
  SaveShot("dungeon_copper_task");
  EnterScene();
  EXPECT_FALSE(IsShown("CopperTaskView"));
}

TEST_F(DungeonSceneTest, TheStarRowStandsByTheRating) {
  EnterScene(kCopperLayer);
  PushCopper(0, 3);
  std::vector<Vec2> rest;
  for (int i = 1; i <= 3; ++i) rest.push_back(Star(i).Position());
  struct Case {
    int stars;
    std::vector<bool> shown;
    Vec2 first_offset, second_offset;
    bool none_mark;
  };
  const Case cases[] = {
      {3, {true, true, true}, {0, 0}, {0, 0}, false},
      {2, {true, true, false}, {0, 11}, {0, 11}, false},
      {1, {true, false, false}, {15, 11}, {0, 0}, false},
      {0, {false, false, false}, {0, 0}, {0, 0}, true},
  };
  for (int wave = 1; const Case& c : cases) {
    PushCopper(wave++, c.stars);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Star(i + 1).IsVisible(), c.shown[i]) << c.stars;
    EXPECT_EQ(Star(1).Position(), rest[0] + c.first_offset) << c.stars;
    EXPECT_EQ(Star(2).Position(), rest[1] + c.second_offset) << c.stars;
    EXPECT_EQ(Star(3).Position(), rest[2]) << c.stars;
    EXPECT_EQ(Copper().GetNode("img_wu").IsVisible(), c.none_mark) << c.stars;
  }
}

TEST_F(DungeonSceneTest, OnlyAChangedRatingPlaysTheFlourish) {
  EnterScene(kCopperLayer);
  PushCopper(1, 3);
  LetTheStarsSettle();
  Node& block = Copper().GetNode("layout_star");
  const Vec2 rest = block.Position();
  PushCopper(1, 3);
  PushCopper(2, 3);
  EXPECT_EQ(block.Position(), rest);
  EXPECT_EQ(TextOf("CopperTaskView/lbl_boshu"), "2/4");
  PushCopper(2, 2);
  EXPECT_NE(block.Position(), rest);
  LetTheStarsSettle();
  EXPECT_EQ(block.Position(), rest);
  // A passed layer hides the block while the player stays.
  Push(SCCoinFBInfo{.cur_wave = 3, .is_pass = 1, .cur_star_num = 2});
  EXPECT_FALSE(IsShown("CopperTaskView/layout_star"));
}

TEST_F(DungeonSceneTest, ClosingAPanelLeavesTheStarCountDownOfTheNext) {
  EnterScene(kCopperLayer);
  PushCopper(1, 3, 100);
  LetTheStarsSettle();
  const ScenePanels& panels = dungeon::Panels();
  // The tower's panel takes the shared count-down while the copper panel is still up.
  Push(SCKillGodTwoerFBInfo{.cur_star_num = 3, .next_star_timestamp = Now() + 20});
  panels.Open(ScenePanelName::kZhuShenTa);
  LetTheStarsSettle();
  panels.Close(ScenePanelName::kCopperTask);
  EXPECT_TRUE(CountDownManager::HasCountDown(StarCountDown::kKey));
  EXPECT_TRUE(IsShown("ZhuShenTaView/layout_star"));
  Wait(17);
  EXPECT_FALSE(IsShown("ZhuShenTaView/layout_star"));
}

// A panel taken down stays in memory until the frame ends, its nodes already gone; a count-down
// that ticks in between must not write to them.
TEST_F(DungeonSceneTest, ATakenDownPanelsCountDownsStayQuietUntilItGoes) {
  const struct {
    std::string_view panel;
    std::function<void()> enter;
  } cases[] = {
      {ScenePanelName::kCopperTask,
       [this] {
         EnterScene(kCopperLayer);
         PushCopper(1, 2, 30);
       }},
      {ScenePanelName::kZhuShenTa,
       [this] {
         EnterSceneOfType(SceneType::ZHUSHENTA_FB);
         Push(SCKillGodTwoerFBInfo{.prepare_end_timestamp = Now() + 30,
                                   .cur_star_num = 2,
                                   .next_star_timestamp = Now() + 30});
       }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.panel);
    each.enter();
    LetTheStarsSettle();
    ASSERT_TRUE(IsShown(each.panel));
    ASSERT_TRUE(CountDownManager::HasCountDown(StarCountDown::kKey));
    dungeon::Panels().Close(each.panel);
    Status::Instance().Advance(1);
    CountDownManager::Instance().Update();
    Step();
    EXPECT_FALSE(IsShown(each.panel));
  }
}

// The pet panel reads the hall's run and table: the level's name, its waves, the drop chance of
// the level's row for the rating, and a banner for a coming wave that names the boss wave.
class PetPanelTest : public DungeonSceneTest {
 protected:
  static constexpr int kWaves = 5;
  void SetUp() override {
    DungeonSceneTest::SetUp();
    EnterSceneOfType(SceneType::PET_FB);
  }
  // A run of level 1 (the table's second row) that began `fought` seconds ago.
  void PushRun(int wave, int stars, int fought = 30, int64_t wave_in = 5, bool passed = false) {
    Push(SCNewPetFbSceneInfo{.level = 1,
                             .is_pass = passed ? 1 : 0,
                             .curr_wave_index = wave,
                             .max_wave_count = kWaves,
                             .pass_time_s = fought,
                             .cur_star_num = stars,
                             .next_wave_refresh_timestamp = Now() + wave_in,
                             .next_star_timestamp = Now() + 60});
  }
  static std::string Tip() { return TextOf("PetTaskView/rich_star_tips"); }
  static bool Banner() { return IsShown("PetTaskView/layout_guaiwu"); }
};

TEST_F(PetPanelTest, TheRunShowsItsWaveRatingAndTheLevelsDropChance) {
  ASSERT_TRUE(IsShown("PetTaskView"));
  EXPECT_EQ(TextOf("PetTaskView/lbl_boshu"), "");
  ExpectRoomyGoal("PetTaskView");
  PushRun(1, 3);
  EXPECT_EQ(TextOf("PetTaskView/lbl_boshu"), "1/5");
  EXPECT_THAT(Tip(), testing::HasSubstr("Top rating! Drop rate 27%"));
  PushRun(2, 2);
  EXPECT_THAT(Tip(), testing::HasSubstr("Drop rate now 16%"));
  EXPECT_TRUE(IsShown("PetTaskView/img_star_2"));
  EXPECT_FALSE(IsShown("PetTaskView/img_star_3"));
  EnterScene();
  EXPECT_FALSE(IsShown("PetTaskView"));
}

TEST_F(PetPanelTest, BeforeTheFightNeitherTheWaveNorTheRatingMoves) {
  PushRun(0, 3, 0);
  EXPECT_EQ(TextOf("PetTaskView/lbl_boshu"), "");
  EXPECT_EQ(Tip(), "");
  EXPECT_TRUE(IsShown("PetTaskView/img_star_3")) << "the row still stands by the rating";
}

TEST_F(PetPanelTest, AComingWaveHasItsBannerAndTheBossWaveItsOwn) {
  struct Case {
    int wave;
    int64_t wave_in;
    bool passed;
    bool banner, number;
  };
  const Case cases[] = {
      {1, 5, false, true, true},     // An ordinary wave shows its number.
      {4, 5, false, true, false},    // The wave after the table's boss row.
      {2, -5, false, false, false},  // The wave has come already.
      {0, 5, false, false, false},   // The first wave has no banner.
      {3, 5, true, false, false},    // A passed run has none.
  };
  for (const Case& c : cases) {
    PushRun(c.wave, 3, 30, c.wave_in, c.passed);
    EXPECT_EQ(Banner(), c.banner) << c.wave;
    if (c.banner) EXPECT_EQ(IsShown("PetTaskView/img_guaiwu_num"), c.number) << c.wave;
  }
  PushRun(1, 2, 30, 5);
  ASSERT_TRUE(Banner());
  Wait(5.5);
  EXPECT_FALSE(Banner()) << "the banner goes after five seconds";
}

TEST_F(PetPanelTest, LeavingAfterAFailedRunShowsTheLosePanel) {
  Push(SCNewPetFbRewarInfo{.level = 1, .is_pass = 0});
  EnterScene();
  EXPECT_TRUE(IsShown("FuBenLoseView"));
}

TEST_F(DungeonSceneTest, TheTowerPanelCountsTheFloorsMonstersAndItsStart) {
  // The hall answers with the tower's table: the gate's warden and twelve acolytes.
  Step(2);
  const std::optional<KillGodFloorRow> gate = dungeon::InScene().god_tower_floor(0);
  ASSERT_TRUE(gate);
  ASSERT_EQ(gate->com_monster_num, 12);
  EnterSceneOfType(SceneType::ZHUSHENTA_FB);
  Push(SCKillGodTwoerFBInfo{.level = 0,
                            .prepare_end_timestamp = Now() + 5,
                            .cur_star_num = 3,
                            .next_star_timestamp = Now() + 90,
                            .monster_count = 5});
  EXPECT_EQ(TextOf("ZhuShenTaView/lbl_layout_level"), "Floor 1");
  // Both lines write at 22, on the plate, and the floor's description stands whole above the stars.
  for (const char* line : {"ZhuShenTaView/rich_boshu", "ZhuShenTaView/rich_txt"}) {
    EXPECT_EQ(dynamic_cast<const RichText&>(*FindNode(line)).Style().size, 22) << line;
    ExpectOnItsPlate(*FindNode(line));
  }
  const auto& description = dynamic_cast<const RichText&>(*FindNode("ZhuShenTaView/rich_txt"));
  EXPECT_FALSE(description.WasCut()) << description.ShownText();
  EXPECT_FALSE(description.BoundsOnScreen().Intersects(
      FindNode("ZhuShenTaView/layout_star")->BoundsOnScreen()));
  EXPECT_EQ(TextOf("ZhuShenTaView/rich_boshu"), "Monsters slain: 7/12");
  EXPECT_EQ(TextOf("ZhuShenTaView/rich_txt"), gate->fb_des);
  ASSERT_TRUE(IsShown("ZhuShenTaView/layout_tower_end_time"));
  EXPECT_EQ(TextOf("ZhuShenTaView/layout_tower_end_time/layout_prepare_digits"), "5");
  const Node& digits = *FindNode("ZhuShenTaView/layout_tower_end_time/layout_prepare_digits");
  EXPECT_EQ(dynamic_cast<const NumberBar&>(*digits.Children().front()).GetRootPath(),
            "res/xui/common/num_147_");
  // The rating comes in from the middle of the screen, under the start's digits.
  EXPECT_FALSE(FindNode("ZhuShenTaView/layout_star")
                   ->BoundsOnScreen()
                   .Intersects(FindNode("ZhuShenTaView/layout_tower_end_time")->BoundsOnScreen()));
  LetTheStarsSettle();
  SaveShot("dungeon_zhushenta_task");
  Wait(2);
  EXPECT_FALSE(IsShown("ZhuShenTaView/layout_tower_end_time"));
  Push(SCKillGodTwoerFBInfo{.level = 0, .cur_star_num = 3, .monster_count = 0});
  EXPECT_EQ(TextOf("ZhuShenTaView/rich_boshu"), "Bosses slain: 0/1");
  // A floor that the table lacks shows the record's counts against empty values.
  Push(SCKillGodTwoerFBInfo{.level = 60, .cur_star_num = 3, .monster_count = 5});
  EXPECT_EQ(TextOf("ZhuShenTaView/rich_boshu"), "Monsters slain: /");
  EXPECT_EQ(TextOf("ZhuShenTaView/rich_txt"), "");
  Push(SCKillGodTwoerFBInfo{.level = 60, .cur_star_num = 3, .boss_count = 1});
  EXPECT_EQ(TextOf("ZhuShenTaView/rich_boshu"), "Bosses slain: 1/");
  EnterScene();
  EXPECT_FALSE(IsShown("ZhuShenTaView"));
}

// The floor's start may be told after the rating: the rating, still in the middle, steps down.
TEST_F(DungeonSceneTest, TheRatingStepsUnderTheStartsDigitsThatComeAfterIt) {
  Step(2);
  EnterSceneOfType(SceneType::ZHUSHENTA_FB);
  Push(SCKillGodTwoerFBInfo{.cur_star_num = 3, .next_star_timestamp = Now() + 90});
  Push(SCKillGodTwoerFBInfo{
      .prepare_end_timestamp = Now() + 5, .cur_star_num = 3, .next_star_timestamp = Now() + 90});
  Wait(0.3);
  ASSERT_TRUE(IsShown("ZhuShenTaView/layout_tower_end_time"));
  EXPECT_FALSE(FindNode("ZhuShenTaView/layout_star")
                   ->BoundsOnScreen()
                   .Intersects(FindNode("ZhuShenTaView/layout_tower_end_time")->BoundsOnScreen()));
}

TEST_F(DungeonSceneTest, ATaskFollowThatAMessageOpenedGoesWithItsDungeon) {
  EnterSceneOfType(SceneType::TeamFB);
  Push(SCFBSceneLogicInfo{.scene_type = static_cast<int>(SceneType::TeamFB)});
  ASSERT_TRUE(IsShown("FuBenTaskFollow"));
  EnterScene();
  EXPECT_FALSE(IsShown("FuBenTaskFollow"));
}

// The altar shows its task panel at once (the maze's waits for its layer's record); the tower
// starts no leave count-down.
TEST_F(DungeonSceneTest, TheTeamDungeonsPlayTheirOwnLogics) {
  std::vector<double> end_times;
  const Token leave_time = LogicSeams::Instance().dungeon_leave_time.Override(
      [] { return std::optional<double>(TimeCtrl::GetServerTime() + 600); });
  const Token end_time = HudLink::Instance().set_dungeon_end_time.Override(
      [&](double at) { end_times.push_back(at); });
  EnterSceneOfType(SceneType::MiGongXianFu);
  Wait(0.2);
  EXPECT_NE(dynamic_cast<TeamMiGongXianFuSceneLogic*>(&GetScene().GetSceneLogic()), nullptr);
  EnterSceneOfType(SceneType::TeamFB);
  Wait(0.2);
  EXPECT_NE(dynamic_cast<TeamYaoShouJiTanSceneLogic*>(&GetScene().GetSceneLogic()), nullptr);
  EXPECT_TRUE(IsShown("FuBenTaskFollow"));
  EXPECT_EQ(end_times.size(), 2U);
  EnterSceneOfType(SceneType::MultiChallenge);
  Wait(0.2);
  EXPECT_NE(dynamic_cast<TeamClimbTowerSceneLogic*>(&GetScene().GetSceneLogic()), nullptr);
  EXPECT_FALSE(IsShown("FuBenTaskFollow"));
  EXPECT_EQ(end_times.size(), 2U) << "the tower counts nothing down";
}

// The HUD's menu folds away on the way in, so the tower's panel always comes up.
TEST_F(DungeonSceneTest, TheClimbingTowerShowsItsPanelThoughTheMenuWasOpen) {
  hud::Open();
  hud::ChangeBottomOnOffBtnState();
  ASSERT_TRUE(hud::IsMenuOpen());
  EnterSceneOfType(SceneType::MultiChallenge);
  Wait(0.2);
  EXPECT_TRUE(IsShown("TeamClimbTowerInfoView"));
}

// A run's end stays on the tower's panel until the team is led out: cleared or out of time, and
// the clock then counts down to the leading out.
TEST_F(DungeonSceneTest, TheClimbingTowerPanelSaysHowTheRunEnded) {
  EnterSceneOfType(SceneType::MultiChallenge);
  Wait(0.2);
  struct Case {
    int is_finish;
    int is_pass;
    const char* result;  // Null while the run goes on.
    const char* clock;
  };
  for (const Case& run :
       {Case{0, 0, nullptr, "Time left"}, Case{1, 1, "The tower is cleared!", "Led out in"},
        Case{1, 0, "Time is up: the climb ends here", "Led out in"}}) {
    SCOPED_TRACE(run.clock);
    Push(SCMultiChallengeInfo{.layer = 5,
                              .time_out_stamp = TimeCtrl::GetServerSeconds() + 15,
                              .kill_monster_num = 6,
                              .total_monster_num = 6,
                              .is_finish = run.is_finish,
                              .is_pass = run.is_pass});
    Step();
    EXPECT_EQ(IsShown("TeamClimbTowerInfoView/lbl_tower_result"), run.result != nullptr);
    if (run.result) EXPECT_EQ(TextOf("TeamClimbTowerInfoView/lbl_tower_result"), run.result);
    EXPECT_THAT(TextOf("TeamClimbTowerInfoView/rich_time_left"), testing::HasSubstr(run.clock));
  }
  SaveShot("team_tower_time_up");
}

TEST_F(DungeonSceneTest, TheEventDungeonsOpenTheirPanelsAndCloseThemOnLeaving) {
  const auto follow = [] { return IsShown("FuBenTaskFollow"); };
  const auto bounty = [] { return dungeon::Panels().IsOpen(ScenePanelName::kBountyTask); };
  const std::pair<SceneType, std::function<bool()>> cases[] = {
      {SceneType::YaoShouPlaza, follow}, {SceneType::SCENE_TYPE_TASKFB_ZHILIAO, bounty}};
  for (const auto& [type, panel_open] : cases) {
    EnterSceneOfType(type);
    Wait(0.2);
    EXPECT_TRUE(panel_open()) << static_cast<int>(type);
    EnterScene();
    EXPECT_FALSE(panel_open()) << static_cast<int>(type);
  }
  EnterSceneOfType(SceneType::YaoShouPlaza);
  EXPECT_EQ(GetScene().GetSceneLogic().GetMoveObjAllInfoFrequency(), 3);
}

TEST_F(DungeonSceneTest, LeavingSomeDungeonsReopensTheDailyWindowPastTheirLevel) {
  std::vector<std::optional<int>> opened;
  const Token route = FunOpen::Instance().OverrideRoute(
      GuideModuleName::Daily,
      [&](const std::optional<int>& tab, const RouteParams&) { opened.push_back(tab); });
  struct Case {
    SceneType type;
    int level;
    std::vector<std::optional<int>> opens;
  };
  const Case cases[] = {
      {SceneType::EquipFb, 130, {}},
      {SceneType::EquipFb, 131, {std::nullopt}},
      {SceneType::WeaponFb, 131, {std::nullopt}},
      {SceneType::WelfareFb, 131, {std::nullopt}},
      {SceneType::GaoZhanFb, 130, {}},
      {SceneType::WUSHUANGFB, 1, {}},
      {SceneType::WUSHUANGFB, 2, {TabIndex::TabOf(TabIndex::daily_wushuang)}},
      {SceneType::CoinFb, 200, {}},
  };
  for (const Case& c : cases) {
    EnterSceneOfType(c.type);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, c.level);
    opened.clear();
    EnterScene();
    EXPECT_EQ(opened, c.opens) << static_cast<int>(c.type) << " at " << c.level;
  }
}

// A dungeon without an interval of its own asks once, on its first frame; the class-change
// instances never ask; the others ask at their own interval.
TEST_F(DungeonSceneTest, EachDungeonAsksWhereEverythingIsAtItsOwnInterval) {
  const std::pair<SceneType, int> cases[] = {{SceneType::CoinFb, 1},
                                             {SceneType::ZHUANZHI_FB, 0},
                                             {SceneType::TransferProfTask, 0},
                                             {SceneType::EquipFb, 3},
                                             {SceneType::SuoYaoTa, 2}};
  for (const auto& [type, asks] : cases) {
    Sent().Clear();
    EnterSceneOfType(type);
    Wait(8);  // Past the asks at 0, 3 and 6 or at 0 and 5, short of the next.
    EXPECT_EQ(Sent().Count<CSGetAllObjMoveInfoReq>(), asks) << static_cast<int>(type);
  }
}

TEST_F(DungeonSceneTest, LeavingDeadAsksToReviveAtHomeOnlyWhereTheRuleSaysSo) {
  struct Case {
    SceneType type;
    int64_t hp;
    std::optional<int> timeout_flag;
  };
  const Case cases[] = {
      {SceneType::DEMONS_FB, 0, 0},
      {SceneType::ZHUANZHI_FB, 0, 1},
      {SceneType::DEMONS_FB, 500, std::nullopt},
      {SceneType::EquipFb, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EnterSceneOfType(c.type);
    Sent().Clear();
    // The server moves the role out as it stands, fallen or not.
    Push(SCEnterScene{.scene_id = kField, .obj_id = kMainObjId, .hp = c.hp, .max_hp = 500});
    ASSERT_TRUE(WaitFor([] { return GetScene().GetSceneType() == SceneType::Common; }));
    const std::optional<CSRoleReAliveReq> sent = Sent().Last<CSRoleReAliveReq>();
    ASSERT_EQ(sent.has_value(), c.timeout_flag.has_value()) << static_cast<int>(c.type);
    if (!sent) continue;
    EXPECT_EQ(sent->realive_type, REALIVE_TYPE::BACK_HOME);
    EXPECT_EQ(sent->is_timeout_req, *c.timeout_flag);
    EXPECT_EQ(sent->item_index, -1);
  }
}

TEST_F(DungeonSceneTest, TheHallsGuideMovesOnAStepOnlyFromItsOwnStep) {
  std::string flag;
  std::vector<std::string> stored;
  // The hall plugs into the runtime on the first frame; this stands in for it afterwards.
  Step();
  Scope hall;
  hall += dungeon::Hall().take_guide_flag.Override([&] { return std::exchange(flag, ""); });
  hall += dungeon::Hall().put_guide_flag.Override([&](std::string f) { stored.push_back(f); });
  struct Case {
    SceneType type;
    std::string flag;
    std::vector<std::string> stored;
  };
  const Case cases[] = {
      {SceneType::PET_FB, "7|1000|3", {"7|1000|4"}},
      {SceneType::PET_FB, "7|1000|1", {}},
      {SceneType::Fb_Welkin, "9|1000|1", {"9|1000|2"}},
      {SceneType::Fb_Welkin, "9|1000|3", {}},
  };
  for (const Case& c : cases) {
    flag = c.flag;
    stored.clear();
    EnterSceneOfType(c.type);
    EXPECT_EQ(stored, c.stored) << c.flag;
    EXPECT_EQ(flag, "") << "reading the flag clears it";
    EnterScene();
  }
}

// The trial of gods and demons has its own logic; the weapon logic, which no scene type selects,
// is played by hand. Both are dungeons and nothing more.
TEST_F(DungeonSceneTest, TheTrialAndTheWeaponLogicPlayAsPlainDungeons) {
  const double out_at = TimeCtrl::GetServerTime() + 600;
  std::vector<double> end_times;
  const Token leave_time = LogicSeams::Instance().dungeon_leave_time.Override(
      [&] { return std::optional<double>(out_at); });
  const Token end_time = HudLink::Instance().set_dungeon_end_time.Override(
      [&](double at) { end_times.push_back(at); });
  const auto last_mode = [this] {
    return Sent().Last<CSSetAttackMode>() ? Sent().Last<CSSetAttackMode>()->mode : -1;
  };

  EnterSceneOfType(SceneType::ShenMoZhiXiFB);
  EXPECT_NE(dynamic_cast<ShenMoZhiXiSceneLogic*>(&GetScene().GetSceneLogic()), nullptr);
  EXPECT_EQ(end_times, std::vector<double>{out_at});
  EXPECT_EQ(last_mode(), GameEnum::ATTACK_MODE_GUILD);
  EnterScene();
  EXPECT_EQ(last_mode(), GameEnum::ATTACK_MODE_PEACE);

  end_times.clear();
  Sent().Clear();
  DungeonWeaponSceneLogic weapon;
  weapon.SetSceneType(SceneType::WeaponFb);
  weapon.Enter(SceneType::Common, SceneType::WeaponFb);
  EXPECT_EQ(end_times, std::vector<double>{out_at});
  EXPECT_EQ(last_mode(), GameEnum::ATTACK_MODE_GUILD);
  weapon.Out(SceneType::WeaponFb, SceneType::Common);
  EXPECT_EQ(last_mode(), GameEnum::ATTACK_MODE_PEACE);
}

TEST_F(DungeonSceneTest, TeamDungeonsCloseEveryWindowThatCanBeClosed) {
  for (const SceneType type :
       {SceneType::TeamFB, SceneType::TEAM_EQUIP_FB, SceneType::MultiChallenge}) {
    Play("route bag_view\nuntil RoleBagView");
    EnterSceneOfType(type);
    EXPECT_FALSE(IsShown("RoleBagView")) << static_cast<int>(type);
    EnterScene();
  }
}

TEST_F(DungeonSceneTest, InTheSharedSideDungeonsNoRoleIsAnEnemyWhateverTheMode) {
  struct Case {
    SceneType type;
    bool enemy;
    bool has_reason;
  };
  const Case cases[] = {
      {SceneType::GaoZhanFb, false, true},     {SceneType::ShiTuPata, false, true},
      {SceneType::Fb_Welkin, false, true},     {SceneType::WUSHUANGFB, false, true},
      {SceneType::SuoYaoTa, false, false},     {SceneType::EquipFb, true, false},
      {SceneType::YaoShouPlaza, false, false}, {SceneType::QingYuanFB, false, true},
  };
  for (const Case& c : cases) {
    EnterSceneOfType(c.type);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_ALL);
    const Verdict verdict = GetScene().GetSceneLogic().IsRoleEnemy(Hero(), Hero());
    EXPECT_EQ(verdict.yes, c.enemy) << static_cast<int>(c.type);
    EXPECT_EQ(!verdict.reason.empty(), c.has_reason) << static_cast<int>(c.type);
  }
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

using CopperRunTest = PracticeTest;

// The automatic battle clears the first ring of goblins; with the battle stopped, the next ring
// stands while the stars fall.
TEST_F(CopperRunTest, TheVeteransLayerCountsItsWavesAndItsFallingStars) {
  Play("enter veteran");
  dungeon::SendTongBiFb(0);
  ASSERT_TRUE(WaitFor([] { return IsShown("CopperTaskView/lbl_boshu"); }, 10));
  EXPECT_EQ(TextOf("CopperTaskView/lbl_boshu"), "1/4");
  ASSERT_TRUE(WaitFor([] { return TextOf("CopperTaskView/lbl_boshu") == "2/4"; }, 55));
  EXPECT_THAT(TextOf("CopperTaskView/rich_star_tips"), testing::HasSubstr("then 2 of 3 stars"));
  SaveShot("dungeon_copper_run");
  // Stopped as the player stops it, the attack under way is dropped too.
  Play("tap btn_guaji");
  ASSERT_FALSE(Scene::Instance().GetSceneLogic().GetIsGuaiJiing());
  ASSERT_TRUE(WaitFor(
      [] {
        return TextOf("CopperTaskView/rich_star_tips").find("then 1 of 3 stars") !=
               std::string::npos;
      },
      60));
  dungeon::SendLeaveFB();
  ASSERT_TRUE(WaitFor([] { return !IsShown("CopperTaskView"); }, 10));
}

}  // namespace
}  // namespace corvanth
