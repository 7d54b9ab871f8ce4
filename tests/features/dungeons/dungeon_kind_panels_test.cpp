/*
 * Drives the panels of the bounty, lair and trial dungeons from outside, the way a session would:
 * a scene is entered, server messages are pushed, and the nodes on screen are read back by path.
 * Entering usually opens the panel and a push fills it, but some trial tests push first, because a
 * record that arrives early must still reach a panel built later. EnterScene() without an argument
 * leaves the dungeon, which is how the tests check that panels and figures go. Waits let
 * count-downs and timed tips run, so their lengths matter to the results.
 */
#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "engine/sound/sound_device.h"
#include "engine/stage/game_scene.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/hall_seams.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "framework/time_ctrl.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "protocol/scene_view.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

// Scenes of the content, by their kind.
constexpr int kDevilScene = 6110;
constexpr int kFairyScene = 6113;
constexpr int kHealingScene = 6116;
constexpr int kDemonsScene = 6121;
constexpr int kLairScene = 6151;
constexpr int kTrialScene = 6101;
// These two are not scenes but fb_type values of the trial's record: the one trial scene serves
// both variants.
constexpr int kPetChild = 0;
constexpr int kGuardian = 2;

// Helpers for reading nodes and for pushing the bounty record. The node readers turn a missing
// node into an empty string or false, so a wrong path fails an expectation instead of crashing.
class DungeonKindPanelsTest : public SceneTest {
 protected:
  // Drops the fraction of the second, so a limit of Now() + n lies up to one second less than n
  // away.
  static int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }
  // Empty both for a missing node and for one that is not a sprite.
  static std::string PictureOf(std::string_view path) {
    const auto* sprite = dynamic_cast<const Sprite*>(FindNode(path));
    return sprite ? sprite->PicturePath() : "";
  }
  static bool Visible(std::string_view path) {
    const Node* node = FindNode(path);
    return node != nullptr && node->IsVisible();
  }
  // The counts are fixed at 1 of 2 bosses and 3 of 5 monsters, which is where the 1/2 and 3/5 in
  // the expected lines come from. Only the type and the two parameters vary.
  void PushBounty(SceneType type, int param1 = 0, int param2 = 0) {
    Push(SCFBSceneLogicInfo{.scene_type = static_cast<int>(type),
                            .total_boss_num = 2,
                            .total_allmonster_num = 5,
                            .kill_boss_num = 1,
                            .kill_allmonster_num = 3,
                            .param1 = param1,
                            .param2 = param2});
  }
  // The panel controller itself; dungeon::Hall() is a different object, the runtime's way to reach
  // the hall.
  static FuBenPanelCtrl& Hall() { return FuBenPanelCtrl::Instance(); }
  // Counts the children instead of finding one by name, since a lookup by name would not reveal a
  // duplicate figure.
  static int EndFigures() {
    Node& group = HandleRenderUnit().GetCoreScene().RenderGroup(GRQ_SCENE_OBJ);
    return static_cast<int>(std::ranges::count_if(
        group.Children(), [](const auto& child) { return child->Name() == "NewPlayerEndFigure"; }));
  }
};

// The index of a kind is its scene type less 84; the demons dungeon's rules go by its own type,
// so the fairy glade, whose index is 3, counts its monsters like any other bounty.
TEST_F(DungeonKindPanelsTest, TheBountyPanelDrawsEachKindFromItsWordingAndValues) {
  struct Case {
    int scene;
    SceneType type;
    std::string picture;
    std::vector<std::string> lines;  // Empty for a hidden line.
    std::string des;
  };
  // A picture's number is the kind's index followed by one more digit: index 3 gives 30, and index
  // 10 with a second parameter of 3 gives 103. The healers' row expects its boss line hidden
  // although the pushed record carries boss counts.
  const Case cases[] = {
      {kDevilScene,
       SceneType::DEVILCOME_FB,
       "fb_bounty_name_10",
       {"Drive back the Devil's Advent", "Heralds slain: 1/2", "Fiends slain: 3/5"},
       "herald"},
      {kFairyScene,
       SceneType::PROFAIRY_FB,
       "fb_bounty_name_30",
       {"Free the Fairy Glade", "Wardens slain: 1/2", "Thralls slain: 3/5"},
       "wardens"},
      {kHealingScene,
       SceneType::SCENE_TYPE_TASKFB_ZHILIAO,
       "fb_bounty_name_60",
       {"Tend the Wounded", "", "Raiders driven off: 3/5"},
       "healers"},
      {kDemonsScene,
       SceneType::DEMONS_FB,
       "fb_bounty_name_103",
       {"Heart Demon, level 2", "", ""},
       "Flowing Step"},
  };
  // Each dungeon is entered straight from the one before, so nothing of the previous kind's
  // wording may linger on the panel.
  for (const Case& c : cases) {
    EnterScene(c.scene);
    // The guild's task dungeon has no logic of its own yet to open the panel.
    if (c.type == SceneType::SCENE_TYPE_TASKFB_ZHILIAO) Hall().OpenBountyTaskView();
    ASSERT_TRUE(IsShown("BountyTaskView")) << c.scene;
    // The parameters differ on purpose: in the demons row the 2 shows as the level and the 3 as
    // the picture's last digit, so swapping them would fail.
    PushBounty(c.type, 2, 3);
    EXPECT_EQ(PictureOf("BountyTaskView/img_fb_name"),
              Format("res/xui/fubenpanel/%s.png", c.picture))
        << c.scene;
    // The node names count from 1, the expected lines from 0. A hidden line is checked for
    // visibility alone, whatever text it holds.
    for (int line = 1; line <= 3; ++line) {
      const std::string path = Format("BountyTaskView/rich_line_%d", line);
      const std::string& want = c.lines[static_cast<size_t>(line - 1)];
      EXPECT_EQ(Visible(path), !want.empty()) << c.scene << " line " << line;
      if (!want.empty()) EXPECT_EQ(TextOf(path), want) << c.scene << " line " << line;
    }
    EXPECT_THAT(TextOf("BountyTaskView/rich_des"), testing::HasSubstr(c.des)) << c.scene;
    EXPECT_EQ(Visible("BountyTaskView/img_word_tip"),
              c.type == SceneType::SCENE_TYPE_TASKFB_ZHILIAO)
        << c.scene;
    if (c.type == SceneType::DEMONS_FB) SaveShot("dungeon_bounty_task");
  }
  EnterScene();
  EXPECT_FALSE(IsShown("BountyTaskView"));
}

// No record is pushed here, so the picture ends in 0 and the line below the name stays hidden.
TEST_F(DungeonKindPanelsTest, ADemonsRunWithoutItsLevelShowsThePlainName) {
  EnterScene(kDemonsScene);
  EXPECT_EQ(PictureOf("BountyTaskView/img_fb_name"), "res/xui/fubenpanel/fb_bounty_name_100.png");
  EXPECT_FALSE(Visible("BountyTaskView/rich_line_2"));
}

TEST_F(DungeonKindPanelsTest, EachWordTipStaysItsOwnFiveSeconds) {
  EnterScene(kDevilScene);
  // The bounty logics reach the panel through the runtime.
  dungeon::Hall().vist_word_img(11252);
  EXPECT_EQ(PictureOf("BountyTaskView/img_word"), "res/xui/fubenpanel/word_tip_11252.png");
  Wait(3);
  // The second tip starts at 3 seconds. At 6 the first tip's five seconds are over, but the second
  // must still show until 8; the last check falls at 8.5.
  Hall().VistWordImg(11253);
  Wait(3);
  EXPECT_TRUE(Visible("BountyTaskView/img_word"));
  EXPECT_EQ(PictureOf("BountyTaskView/img_word"), "res/xui/fubenpanel/word_tip_11253.png");
  Wait(2.5);
  EXPECT_FALSE(Visible("BountyTaskView/img_word"));
  Hall().VistWordImg(11252);
  // An id of 0 hides the tip at once, without waiting for its time.
  Hall().VistWordImg(0);
  EXPECT_FALSE(Visible("BountyTaskView/img_word"));
  // Leaving closes the panel; a tip asked of no panel does nothing.
  EnterScene();
  Hall().VistWordImg(11252);
  // Longer than a tip's five seconds, so a timer left behind would fire within the test.
  Wait(6);
  EXPECT_FALSE(IsShown("BountyTaskView"));
}

TEST_F(DungeonKindPanelsTest, TheLairPanelCountsDownOnlyALimitStillToCome) {
  EnterScene(kLairScene);
  ASSERT_TRUE(IsShown("SmipleTaskView"));
  EXPECT_EQ(TextOf("SmipleTaskView/lbl_txt"), "Slay the lair's warlord");
  SCNewFightMountFbSceneInfo info;
  info.level = 2;
  info.boss_count = 2;
  info.kill_boss_count = 1;
  info.kill_boss_time_stamp = Now() + 90;
  Push(info);
  EXPECT_EQ(PictureOf("SmipleTaskView/img_fb_name"), "res/xui/fubenpanel/img_fbname_2.png");
  EXPECT_EQ(TextOf("SmipleTaskView/rich_boss_txt"), "Bosses slain: 1/2");
  // Part of the first second is already gone, so a limit 90 seconds ahead reads 01:29, and 01:27
  // two seconds later.
  EXPECT_THAT(TextOf("SmipleTaskView/rich_kill_boss"), testing::HasSubstr("01:29"));
  Wait(2);
  EXPECT_THAT(TextOf("SmipleTaskView/rich_kill_boss"), testing::HasSubstr("01:27"));
  SaveShot("dungeon_simple_task");
  // A limit already past must also remove the running count-down; otherwise its next tick would
  // write over the emptied line.
  info.kill_boss_time_stamp = Now() - 1;
  Push(info);
  EXPECT_EQ(TextOf("SmipleTaskView/rich_kill_boss"), "");
  EXPECT_FALSE(CountDownManager::HasCountDown("fight_mount_scene"));
  // This limit is still to come and runs out during the wait, so here the count-down itself has to
  // clear the line.
  info.kill_boss_time_stamp = Now() + 2;
  Push(info);
  Wait(3);
  EXPECT_EQ(TextOf("SmipleTaskView/rich_kill_boss"), "");
  EnterScene();
  EXPECT_FALSE(IsShown("SmipleTaskView"));
}

TEST_F(DungeonKindPanelsTest, TheTrialPanelTakesItsNameAndEndOnceAndItsWaveEachTime) {
  // Pushed before the scene is entered: the panel must take its name, wave and end time from the
  // stored record.
  Push(SCNewPlayerFBInfo{{.fb_type = kGuardian,
                          .fb_finish_timestamp = Now() + 100,
                          .cur_wave_index = 1,
                          .max_wave_count = 3}});
  EnterScene(kTrialScene);
  ASSERT_TRUE(IsShown("FuBenNewPlayerView"));
  EXPECT_EQ(TextOf("FuBenNewPlayerView/lbl_fuben_name"), "The Warden's Vigil");
  EXPECT_THAT(TextOf("FuBenNewPlayerView/rich_fuben_explain"), testing::HasSubstr("stone warden"));
  EXPECT_EQ(TextOf("FuBenNewPlayerView/rich_fuben_progress"), "Wave 1/3");
  EXPECT_EQ(dungeon::Records().GetOutFbTime(), Now() + 100);
  // The variant changes along with the wave. A panel that read its name again would now show "The
  // Lost Kit".
  Push(SCNewPlayerFBInfo{{.fb_type = kPetChild, .cur_wave_index = 2, .max_wave_count = 3}});
  EXPECT_EQ(TextOf("FuBenNewPlayerView/rich_fuben_progress"), "Wave 2/3");
  EXPECT_EQ(TextOf("FuBenNewPlayerView/lbl_fuben_name"), "The Warden's Vigil");
}

TEST_F(DungeonKindPanelsTest, ATrialBuiltBeforeItsRecordOrPastItsEndSetsNoEndTime) {
  EnterScene(kTrialScene);
  EXPECT_EQ(TextOf("FuBenNewPlayerView/lbl_fuben_name"), "");
  EXPECT_EQ(TextOf("FuBenNewPlayerView/rich_fuben_progress"), "Wave 0/0");
  // Leaving first makes the next entry build a fresh panel, which can then take the name it
  // lacked.
  EnterScene();
  Push(SCNewPlayerFBInfo{{.fb_type = kPetChild, .fb_finish_timestamp = Now() - 5}});
  EnterScene(kTrialScene);
  EXPECT_EQ(TextOf("FuBenNewPlayerView/lbl_fuben_name"), "The Lost Kit");
  EXPECT_EQ(dungeon::Records().GetOutFbTime(), 0);
}

TEST_F(DungeonKindPanelsTest, APassedTrialShowsItsVariantsFigureUntilTheRoleLeaves) {
  struct Case {
    int variant;
    bool figure;
    Vec2 spot;
  };
  // Variant 1 has no figure, so its spot is never compared.
  const Case cases[] = {
      {kPetChild, true, {1200, 500}}, {1, false, {}}, {kGuardian, true, {1170, 537}}};
  for (const Case& c : cases) {
    EnterScene(kTrialScene);
    Push(SCNewPlayerFBInfo{{.fb_type = c.variant, .is_pass = 1}});
    // A second notice of the pass leaves one figure.
    Push(SCNewPlayerFBInfo{{.fb_type = c.variant, .is_pass = 1}});
    EXPECT_EQ(EndFigures(), c.figure ? 1 : 0) << c.variant;
    if (c.figure) {
      EXPECT_EQ(FindNode("NewPlayerEndFigure")->Position(), c.spot) << c.variant;
      EXPECT_THAT(TextOf("NewPlayerEndFigure"), testing::HasSubstr("You came for me!"));
    }
    // Besides checking that the figure goes, leaving lets the next variant start its count from
    // none.
    EnterScene();
    EXPECT_FALSE(IsShown("NewPlayerEndFigure")) << c.variant;
  }
}

TEST_F(DungeonKindPanelsTest, TheTrialAsksForItsBossSoundOnceWhenACheckFindsTheBoss) {
  // Declared before the token because the connected handler keeps a reference to it, and locals
  // are destroyed in reverse order.
  std::vector<std::string> played;
  const Token listening = SoundDevice::Instance().on_effect.Connect(
      [&played](const std::string& path) { played.push_back(path); });
  const auto boss_sounds = [&played] {
    return std::ranges::count(played, std::string("res/audio/other/boss_howl.mp3"));
  };
  // The record stands at the last wave, 3 of 3, before the boss appears.
  Push(SCNewPlayerFBInfo{{.fb_type = kPetChild, .cur_wave_index = 3, .max_wave_count = 3}});
  EnterScene(kTrialScene);
  Push(MonsterAt(50, {46, 27}, 1102));
  // The sound does not come with the monster's arrival but with a later check: none after 2
  // seconds, one by 4, and still one at 11, when further checks must not repeat it.
  Wait(2);
  EXPECT_EQ(boss_sounds(), 0);
  Wait(2);
  EXPECT_EQ(boss_sounds(), 1);
  Wait(7);
  EXPECT_EQ(boss_sounds(), 1);
}

TEST_F(DungeonKindPanelsTest, WithNoMonsterLeftTheTrialsBattleTurnsToTheGather) {
  EnterScene(kTrialScene);
  Push(SCVisibleObjEnterGather{.obj_id = 60, .pos_x = 40, .pos_y = 20, .gather_id = 360});
  // The battle is set to look for monsters, yet the test has put only the gather object in the
  // scene, so object 60 is the expected target.
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Wait(1);
  const SceneObj* target = HudLink::GetTargetObj();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->GetObjId(), 60);
}

}  // namespace
}  // namespace corvanth
