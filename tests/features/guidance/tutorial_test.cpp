#include "features/guidance/guide/function_guide.h"

#include <algorithm>

#include "base/maths.h"
#include "engine/nodes/shapes.h"
#include "engine/sound/sound_device.h"
#include "engine/stage/stage.h"
#include "features/guidance/guide/overlays/belle_guidance_view.h"
#include "features/guidance/guide/overlays/fun_drag_ui_view.h"
#include "features/guidance/guide/overlays/fun_gesture_view.h"
#include "features/guidance/guide/overlays/fun_guide_arrow_view.h"
#include "features/guidance/guide/overlays/fun_guide_modal_view.h"
#include "features/guidance/guide/overlays/fun_guide_view.h"
#include "features/guidance/guide/overlays/introduce_view.h"
#include "features/guidance/guide/welcome/welcome_two_view.h"
#include "features/guidance/guide/welcome/welcome_view.h"
#include "features/guidance/item_prompts/item_prompts.h"
#include "features/guidance/tasks/npc_dialog.h"
#include "features/guidance/tasks/task_follow.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/login_event_type.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "player/guide/guide_targets.h"
#include "player/role/role_data.h"
#include "protocol/skill.h"
#include "support/expected_log.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/zorders.h"
#include "world/actors/actor_services.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {
namespace {

constexpr std::string_view kGuides = R"({
  "guide_list_default_table": {"guide_main_module": "main_view", "trigger_type": 4},
  "guide_list": [
    {"id": 1, "guide_main_module": "bag_view", "trigger_type": 3, "trigger_param": 101, "step_list": [
      {"step_type": 1, "module_name": "main_view", "ui_name": "nowhere", "unuseful": 1},
      {"step_type": 1, "module_name": "main_view", "ui_name": "main_ui_bag", "arrow_dir": "right", "arrow_tip": 1, "is_modal": 1, "unuseful": ""},
      {"step_type": 8, "module_name": "bag_view", "ui_name": "lbl_room", "arrow_dir": "down", "arrow_tip": "So much room!", "is_modal": 1},
      {"step_type": 9}]},
    {"id": 2, "step_list": [{"step_type": 4, "step_param": "0"}, {"step_type": 6, "arrow_tip": "Up you go."}]},
    {"id": 3, "step_list": [{"step_type": 6, "arrow_tip": "First."}, {"step_type": 6, "arrow_tip": "Second."}]},
    {"id": 4, "step_list": [{"step_type": 5, "module_name": "main_view", "step_param": "btn_bag#btn_guaji"}]},
    {"id": 5, "guide_main_module": "role_view", "step_list": [
      {"step_type": 2, "step_param": "role_view"},
      {"step_type": 1, "module_name": "role_view", "ui_name": "tab", "ui_param": "role_talent", "is_modal": 1},
      {"step_type": 1, "module_name": "role_view", "ui_name": "nowhere"}]},
    {"id": 6, "step_list": [{"step_type": 1, "module_name": "main_view", "ui_name": "btn_bag", "is_finger_effect": 1}]},
    {"id": 7, "step_list": [
      {"step_type": 7, "module_name": "main_view", "ui_name": "btn_bag"},
      {"step_type": 1, "module_name": "bag_view", "ui_name": "hopeless"}]},
    {"id": 8, "step_list": [
      {"step_type": 8, "module_name": "main_view", "ui_name": "main_uiskill_btn", "ui_param": "2", "arrow_dir": "down_right", "arrow_tip": "Try this one!", "is_modal": 1}]},
    {"id": 9, "step_list": [
      {"step_type": 3, "step_param": "main_view"},
      {"step_type": 1, "module_name": "main_view", "ui_name": "main_ui_bag", "is_modal": 1}]},
    {"id": 10, "step_list": [
      {"step_type": 8, "module_name": "main_view", "ui_name": "main_ui_bag", "arrow_dir": "right", "is_modal": 1,
       "arrow_tip": "Your coins are counted here, and below lies all that you carry. Once we are done, tap an item to read about it or to use it: potions mend your wounds."}]},
    {"id": 11, "guide_main_module": "bag_view", "step_list": [
      {"step_type": 1, "module_name": "main_view", "ui_name": "main_ui_bag", "arrow_dir": "right", "arrow_tip": 1, "is_modal": 1},
      {"step_type": 8, "module_name": "bag_view", "ui_name": "ph_money_bar", "arrow_dir": "up", "arrow_tip": "Your coins are counted here.", "is_modal": 1}]},
    {"id": 12, "step_list": [
      {"step_type": 1, "module_name": "main_view", "ui_name": "nowhere#else", "ui_param": "4#5#6"}]},
    {"id": 13, "step_list": [
      {"step_type": 6, "arrow_tip": "Listen.", "offset_x": "guide1"},
      {"step_type": 6, "arrow_tip": "Once more.", "offset_x": "guide1"}]}]})";

class TutorialTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    WriteContent("scripts/config/auto_new/function_guide_auto.json", kGuides);
    EnterScene();
    GlobalEventSystem::Fire(LoginEventType::LOADING_COMPLETED);
    hud::Open();
    Wait(1);
  }

  static bool IsGuiding() { return GuideTargets::Instance().is_guiding(); }
  static void SetLevel(int level) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
  }

  // Whether the outline closes in on the mask's hole at some frame of the next second.
  bool OutlinePlays() {
    bool drawn = false;
    for (int frame = 0; frame < 60; ++frame) {
      Wait(1.0 / 60);
      const auto* outline =
          dynamic_cast<const DrawNode*>(FindNode("FunGuideModalView/guide_outline"));
      drawn = drawn || (outline && outline->IsShown() && !outline->IsEmpty());
    }
    return drawn;
  }

  void ExpectHudIsBack() {
    Wait(1);
    EXPECT_FALSE(IsGuiding());
    EXPECT_FALSE(IsShown("btn_guide_jump"));
    Play("tap btn_bag\nuntil lbl_room");
  }
};

TEST_F(TutorialTest, IsFollowedThroughTheHoleAloneAndGivesTheHudBack) {
  SetLevel(101);
  Wait(1);
  const Vec2 portrait = FindNode("btn_head")->BoundsOnScreen().Center();
  Play(Format("tap %d %d\nwait 1", int(portrait.x), int(portrait.y)));
  EXPECT_FALSE(IsShown("RoleView"));

  Play("tap FunGuideModalView/guide_hole\nuntil BelleGuidanceView So much room!");
  Play("tap 20 400\ngone lbl_room");  // A label has nothing to tap, so anywhere will do.
  ExpectHudIsBack();
}

// Fast mode taps through the guide mask's step; the guide girl's step that follows waits.
TEST_F(TutorialTest, FastModeTapsTheGuideMaskButLeavesTheGirlToThePlayer) {
  Play("guide 11\nuntil FunGuideModalView/guide_hole\ngmauto");
  Play("until BelleGuidanceView Your coins\nwait 2");
  EXPECT_TRUE(IsShown("BelleGuidanceView/guide_hole"));
  Play("gmauto\ntap BelleGuidanceView/guide_hole\ngone BelleGuidanceView");
}

// The longest speech of the shipped guides, in her large words, makes the card taller so that
// all of it stays on the card.
TEST_F(TutorialTest, ALongSpeechFitsItsCard) {
  Play("guide 10\nuntil BelleGuidanceView/rich_belle potions");
  const auto* speech = dynamic_cast<const RichText*>(FindNode("BelleGuidanceView/rich_belle"));
  const Node* card = FindNode("BelleGuidanceView/layout_belle");
  ASSERT_TRUE(speech && card);
  EXPECT_GE(speech->LineCount(), 7);
  EXPECT_FALSE(speech->TextOverflows());
  EXPECT_LE(speech->TextSize().height, speech->BoundsOnScreen().height);
  const Rect speech_bounds = speech->BoundsOnScreen();
  EXPECT_EQ(card->BoundsOnScreen().Intersection(speech_bounds), speech_bounds);
}

// She looks toward her target from whichever side the arrow puts her, and she stays, words and
// all, through a step that brings no arrow, until her step is done.
TEST_F(TutorialTest, TheGirlFacesHerTargetAndStaysUntilHerStepIsDone) {
  BelleGuidanceView view;
  view.Open();
  int taps = 0;
  const Rect target{600, 300, 80, 60};
  view.SetModalEnabled(true);
  view.SetHole(target, [&taps] { ++taps; });
  int shift = 0;
  // As drawn she looks left, toward a target on her left; anywhere else she is mirrored.
  for (const auto& [direction, is_mirrored] :
       {std::pair{GuideArrowDir::Left, false}, std::pair{GuideArrowDir::UpLeft, false},
        std::pair{GuideArrowDir::DownLeft, false}, std::pair{GuideArrowDir::Right, true},
        std::pair{GuideArrowDir::DownRight, true}, std::pair{GuideArrowDir::Down, true},
        std::pair{GuideArrowDir::Up, true}}) {
    SCOPED_TRACE(static_cast<int>(direction));
    // A point further each time: at one place the arrow would keep its first direction.
    view.SetArrow({target.x + float(++shift), target.y, target.width, target.height}, direction);
    view.SetBellePos("Look here.");
    EXPECT_TRUE(view.GetNode("layout_belle").IsVisible());
    EXPECT_EQ(view.GetNode("img_belle").FlipX(), is_mirrored);
  }

  view.SetArrow(target, std::nullopt);
  view.SetBellePos("Not for her.");
  // The hole and her card show; the arrow does not.
  EXPECT_EQ(view.Marks().size(), 2);
  EXPECT_TRUE(view.GetNode("layout_belle").IsVisible());
  EXPECT_EQ(view.Rich("rich_belle").ShownText(), "Look here.");

  // Hidden together with her arrow, and shown again with it.
  view.SetArrowVisible(false);
  EXPECT_FALSE(view.GetNode("layout_belle").IsVisible());
  EXPECT_FALSE(FindNode("BelleGuidanceView/guide_arrow"));
  view.SetArrowVisible(true);
  EXPECT_TRUE(view.GetNode("layout_belle").IsVisible());
  EXPECT_TRUE(FindNode("BelleGuidanceView/guide_arrow"));

  view.ClickAreaHandler();
  EXPECT_EQ(taps, 1);
  view.Open();
  EXPECT_FALSE(view.GetNode("layout_belle").IsVisible());
}

// A step that any tap completes, followed on the same control by one that only its hole
// completes, takes the hole back as its click area and brings its own callback.
TEST_F(TutorialTest, TheSameHoleWithAnotherReachTakesTheNewStep) {
  BelleGuidanceView view;
  view.Open();
  std::vector<int> done;
  const Rect target{600, 300, 80, 60};
  view.SetModalEnabled(true);
  view.SetHole(
      target, [&done] { done.push_back(1); }, true);
  EXPECT_EQ(FindNode("BelleGuidanceView/guide_hole")->BoundsOnScreen().GetSize(),
            HandleRenderUnit().GetSize());
  view.SetHole(
      target, [&done] { done.push_back(2); }, true);  // The same: kept as it was.
  view.SetHole(
      target, [&done] { done.push_back(3); }, false);
  EXPECT_EQ(FindNode("BelleGuidanceView/guide_hole")->BoundsOnScreen(), target);
  view.ClickAreaHandler();
  EXPECT_EQ(done, std::vector<int>{3});
}

// The bag's money bar reaches under the skip button's place beside the HUD, so the button goes
// where it covers nothing that the step shows.
TEST_F(TutorialTest, TheSkipButtonStandsClearOfWhatTheStepShows) {
  Play("guide 11\ntap FunGuideModalView/guide_hole\nuntil BelleGuidanceView counted here");
  const Node* skip = FindNode("btn_guide_jump");
  ASSERT_NE(skip, nullptr);
  for (const char* shown :
       {"ph_money_bar", "BelleGuidanceView/layout_belle", "BelleGuidanceView/guide_arrow"}) {
    ASSERT_NE(FindNode(shown), nullptr) << shown;
    EXPECT_FALSE(skip->BoundsOnScreen().Intersects(FindNode(shown)->BoundsOnScreen())) << shown;
  }
  // The button is the atlas's plate with its word and arrow on it.
  for (const char* part :
       {"btn_guide_jump/img_word_guide_jump", "btn_guide_jump/img_arrow_guide"}) {
    ASSERT_NE(FindNode(part), nullptr) << part;
    const Rect bounds = FindNode(part)->BoundsOnScreen();
    EXPECT_EQ(skip->BoundsOnScreen().Intersection(bounds), bounds) << part;
  }
}

// Each direction stands the arrow on its own side of the target, counted from the target's
// corner by the arrow's unturned size, and swings it 30 further away.
// Both arrows stand by the same rules, the girl's with its tail drawn in a little toward her.
TEST_F(TutorialTest, TheArrowStandsBesideItsTargetByDirectionAndSwingsAwayFromIt) {
  struct Case {
    GuideArrowDir direction;
    float rotation;
    Vec2 rest;  // From the target's corner, less the picture's half size where it stands aside.
    Vec2 swing;
  };
  const Rect target{400, 300, 100, 60};
  const float w = target.width;
  const float h = target.height;
  // By the arrow's half size: -1 left of or below the target, 1 right of or above it.
  const std::vector<Vec2> aside = {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1},
                                   {0, 1},  {1, 1},   {1, 0},  {1, -1}};
  const auto on_target = [&](GuideArrowDir direction) {
    const Vec2 side = aside[static_cast<size_t>(direction)];
    return Vec2{side.x < 0 ? 0 : side.x > 0 ? w : w / 2, side.y < 0 ? 0 : side.y > 0 ? h : h / 2};
  };
  const std::vector<Case> mask_cases = {
      {GuideArrowDir::UpRight, -135, {-10, 0}, {-30, -30}},
      {GuideArrowDir::Right, -90, {-10, 0}, {-30, 0}},
      {GuideArrowDir::DownRight, -45, {0, 0}, {-30, 30}},
      {GuideArrowDir::Down, 0, {0, 0}, {0, 30}},
      {GuideArrowDir::DownLeft, 45, {30, 0}, {30, 30}},
      {GuideArrowDir::Left, 90, {30, 0}, {30, 0}},
      {GuideArrowDir::UpLeft, 135, {30, 0}, {30, -30}},
      {GuideArrowDir::Up, 180, {0, 0}, {0, -30}},
  };
  const std::vector<Case> girl_cases = {
      {GuideArrowDir::UpRight, -135, {30, 50}, {-30, -30}},
      {GuideArrowDir::Right, -90, {-10, 0}, {-30, 0}},
      {GuideArrowDir::DownRight, -45, {10, -40}, {-30, 30}},
      {GuideArrowDir::Down, 0, {0, 0}, {0, 30}},
      {GuideArrowDir::DownLeft, 45, {-30, -50}, {30, 30}},
      {GuideArrowDir::Left, 90, {0, 0}, {30, 0}},
      {GuideArrowDir::UpLeft, 135, {-20, 30}, {30, -30}},
      {GuideArrowDir::Up, 180, {0, 0}, {0, -30}},
  };
  FunGuideModalView mask;
  BelleGuidanceView girl;
  for (auto [view, name, cases] :
       {std::tuple<FunGuideModalView*, const char*, const std::vector<Case>*>{
            &mask, "FunGuideModalView", &mask_cases},
        {&girl, "BelleGuidanceView", &girl_cases}}) {
    SCOPED_TRACE(name);
    view->Open();
    ASSERT_TRUE(view->IsOpen());
    view->SetArrow(target, GuideArrowDir::Down);
    const Node* arrow = FindNode(std::string(name) + "/guide_arrow");
    ASSERT_NE(arrow, nullptr);
    const Vec2 half{arrow->ContentSize().width / 2, arrow->ContentSize().height / 2};
    for (const Case& c : *cases) {
      SCOPED_TRACE(static_cast<int>(c.direction));
      view->ClickAreaHandler();  // Lets the arrow's place go.
      view->Open();
      view->SetArrow(target, c.direction);
      const Vec2 side = aside[static_cast<size_t>(c.direction)];
      const Vec2 rest = target.Corner() + on_target(c.direction) +
                        Vec2{side.x * half.x, side.y * half.y} + c.rest;
      EXPECT_EQ(arrow->Rotation(), c.rotation);
      EXPECT_EQ(arrow->Position(), rest);
      Wait(1);
      EXPECT_NEAR(arrow->Position().x, rest.x + c.swing.x, 1);
      EXPECT_NEAR(arrow->Position().y, rest.y + c.swing.y, 1);
    }
    // At the same place another direction changes nothing, even after the arrow was hidden,
    // until a completion has let the place go.
    view->SetArrow(target, GuideArrowDir::Down);
    EXPECT_EQ(arrow->Rotation(), 180);
    view->SetArrow(target, std::nullopt);
    EXPECT_FALSE(arrow->IsVisible());
    view->SetArrow(target, GuideArrowDir::Down);
    EXPECT_TRUE(arrow->IsVisible());
    EXPECT_EQ(arrow->Rotation(), 180);
    view->ClickAreaHandler();
    view->Open();
    view->SetArrow(target, GuideArrowDir::Down);
    EXPECT_EQ(arrow->Rotation(), 0);
    view->Close();
  }
}

// A step's outline plays when the step is first shown, not each time it is placed again: coming
// back from a dungeon takes the mask away, and the next check brings it back without one.
TEST_F(TutorialTest, TheOutlinePlaysOnceForEachStep) {
  Play("guide 11");
  EXPECT_TRUE(OutlinePlays());
  EXPECT_FALSE(OutlinePlays());
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, SceneType::CoinFb,
                          SceneType::Common);
  EXPECT_FALSE(IsShown("FunGuideModalView"));
  EXPECT_FALSE(OutlinePlays());
  EXPECT_TRUE(IsShown("FunGuideModalView"));
}

TEST_F(TutorialTest, TheSameHoleKeepsItsFirstCallbackUntilACompletionLetsItGo) {
  FunGuideModalView mask;
  std::vector<std::string> called;
  const Rect hole{400, 300, 100, 60};
  mask.Open();
  mask.SetModalEnabled(true);
  mask.SetHole(hole, [&] { called.emplace_back("first"); });
  mask.SetHole(hole, [&] { called.emplace_back("second"); });
  mask.ClickAreaHandler();
  mask.Open();
  mask.SetHole(hole, [&] { called.emplace_back("third"); });
  mask.ClickAreaHandler();
  EXPECT_EQ(called, (std::vector<std::string>{"first", "third"}));
}

TEST_F(TutorialTest, AFingerKeptOpenStaysOverItsControlThroughATap) {
  int taps = 0;
  FunGuideView finger([&] { ++taps; });
  Node window;
  Node& control = window.Add();
  finger.PlaceOver(control, GuideStep{});
  finger.SetIsKeepOpen(true);
  finger.ClickHandler();
  EXPECT_TRUE(finger.IsOpen());
  finger.SetIsKeepOpen(false);
  finger.ClickHandler();
  EXPECT_FALSE(finger.IsOpen());
  EXPECT_EQ(taps, 2);
}

TEST_F(TutorialTest, ClosingTheHudPutsItsMenuAwaySoThatTheSkillsShow) {
  for (const bool is_menu_open : {true, false}) {
    if (is_menu_open) hud::ChangeBottomOnOffBtnState();
    ASSERT_EQ(MainuiData::Instance().GetMianUiBottomBtnVisible(), !is_menu_open);
    FunctionGuide::Instance().TriggerGuideById(9);
    Wait(1);
    EXPECT_TRUE(MainuiData::Instance().GetMianUiBottomBtnVisible()) << is_menu_open;
    EXPECT_TRUE(IsShown("FunGuideModalView/guide_hole"));
    Tap("btn_guide_jump");
  }
}

TEST_F(TutorialTest, OnlyASingleLevelTriggers) {
  SetLevel(99);
  SetLevel(101);
  EXPECT_FALSE(IsGuiding());
}

TEST_F(TutorialTest, SkippingTakesEveryKindOfOverlayAway) {
  for (const auto& [id, overlay] : {std::pair{1, "FunGuideModalView"},
                                    {2, "FunGestureView"},
                                    {3, "IntroduceView"},
                                    {4, "FunDragUiView"},
                                    {6, "FunGuideView"}}) {
    Play(Format("guide %d\nuntil %s\ntap btn_guide_jump", id, overlay));
    EXPECT_FALSE(IsShown(overlay)) << overlay;
    ExpectHudIsBack();
    ViewManager::Instance().CloseAllView();
  }
}

TEST_F(TutorialTest, AGestureStepWaitsForALongSwipeTheRightWay) {
  int mounts = 0;
  const Token token = FunctionGuide::Instance().mount_asked.Connect([&] { ++mounts; });
  Play("guide 2\nwait 0.5\ndrag 600 300 600 390\ndrag 600 300 800 300");
  EXPECT_TRUE(IsShown("FunGestureView"));
  EXPECT_TRUE(ActorServices::Instance().mount_vetoes.Any());

  Play("drag 600 300 600 450\nuntil IntroduceView Up you go.");
  EXPECT_FALSE(IsShown("FunGestureView"));
  EXPECT_EQ(mounts, 1);
}

// She takes a tap only while she talks, leaves once, and every close reports the tap.
TEST_F(TutorialTest, TheGirlLeavesOnceAndAnIntroductionClosedUnderHerStillReportsItsTap) {
  IntroduceView view;
  int taps = 0;
  view.SetClickCallBack([&taps] { ++taps; });
  view.StartIntroduce("Hello there.");
  view.ClickAreaHandler();
  Wait(1);
  EXPECT_EQ(taps, 0) << "a tap while she walks in is not taken";
  view.ClickAreaHandler();
  view.ClickAreaHandler();
  Wait(1);
  EXPECT_FALSE(view.IsOpen());
  EXPECT_EQ(taps, 1);

  view.StartIntroduce("Once more.");
  Wait(0.2);
  view.CloseIntroduce();
  view.CloseIntroduce();
  EXPECT_FALSE(view.IsOpen());
  EXPECT_EQ(taps, 2);
}

// The hint stands under the screen's centre; the hand starts beside it, slides 110 up in 0.7 s,
// rests 0.8 s and starts again from the same point.
TEST_F(TutorialTest, TheSwipeHandSlidesUpFromBesideTheScreensCentreAgainAndAgain) {
  FunGestureView& gesture = FunGestureView::Instance();
  {
    const ExpectedLog twice(FunGestureView::kSecondCopyLog);
    const FunGestureView second;
    EXPECT_EQ(twice.Count(), 1);
  }
  ASSERT_EQ(&FunGestureView::Instance(), &gesture) << "the tutorials' own copy stays";
  gesture.Open();
  Step();
  const Vec2 centre = HandleRenderUnit().GetSize().Center();
  const Node* hand = FindNode("FunGestureView/guide_hand");
  const Node* hint = FindNode("FunGestureView/lbl_gesture");
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(hint, nullptr);
  EXPECT_NEAR(hint->BoundsOnScreen().Center().x, centre.x, 0.5);
  EXPECT_NEAR(hint->BoundsOnScreen().Center().y, centre.y - 35, 0.5);
  const auto hand_at = [&] { return hand->ToScreen().Apply(Vec2{}); };
  const Vec2 start = centre + Vec2{16, -30};
  EXPECT_NEAR(hand_at().x, start.x, 0.5);
  EXPECT_NEAR(hand_at().y, start.y, 3);
  Wait(0.7);
  EXPECT_NEAR(hand_at().y, start.y + 110, 3);
  Wait(0.7);
  EXPECT_NEAR(hand_at().y, start.y + 110, 0.5);  // Resting at the top.
  Wait(0.2);
  EXPECT_LT(hand_at().y, start.y + 40);  // Back at the start, sliding again.
}

TEST_F(TutorialTest, TheGirlStaysBetweenTwoIntroductions) {
  Play("guide 3\ntap 600 200\nwait 1");  // Too early: she is still walking in.
  EXPECT_EQ(TextOf("rich_speech"), "First.");
  const TextStyle& speech = dynamic_cast<const RichText&>(*FindNode("rich_speech")).Style();
  EXPECT_EQ(speech.color, kWhite);
  EXPECT_FLOAT_EQ(speech.size, 26);
  Play("tap 600 200");
  EXPECT_EQ(TextOf("rich_speech"), "Second.");
  Play("tap 600 200");
  ExpectHudIsBack();
}

// A step's voice is heard once however many checks it waits through, and again for a later step.
// Asking for the tutorial that is already running changes nothing.
TEST_F(TutorialTest, EachStepSpeaksOnceAndARepeatedStartLeavesTheRunningTutorial) {
  int voices = 0;
  const Token listening = SoundDevice::Instance().on_effect.Connect([&](const std::string& path) {
    if (path.find("other/guide1") != std::string::npos) ++voices;
  });
  Play("guide 13\nwait 2");
  EXPECT_EQ(voices, 1);
  Play("guide 13\nwait 1");
  EXPECT_EQ(voices, 1);
  EXPECT_EQ(TextOf("rich_speech"), "Listen.");
  Play("tap 600 200\nwait 1");
  EXPECT_EQ(TextOf("rich_speech"), "Once more.");
  EXPECT_EQ(voices, 2);
}

// The hole spans both controls with 20 to spare; once the outline has closed in it is gone, and no
// frame stays round the hole: just outside it the shade is as dark as anywhere.
TEST_F(TutorialTest, ADragStepDarkensAllButItsHoleAndEndsByItself) {
  Play("guide 4\nwait 1");
  ASSERT_TRUE(IsShown("FunDragUiView"));
  const Rect hole = FindNode("btn_bag")
                        ->BoundsOnScreen()
                        .Union(FindNode("btn_guaji")->BoundsOnScreen())
                        .Expanded(20);
  Stage& stage = Stage::Instance();
  const Bitmap shot = stage.Screenshot();
  for (const float share : {0.25F, 0.5F, 0.75F}) {
    const Vec2 outside{hole.x - 0.5F, hole.y + share * hole.height};
    const Color pixel = shot.At(FloorToInt(outside.x * stage.Density()),
                                shot.height - 1 - FloorToInt(outside.y * stage.Density()));
    EXPECT_LE(std::max({int{pixel.r}, int{pixel.g}, int{pixel.b}}), 90) << share;
  }
  Play("wait 3.5");
  EXPECT_TRUE(IsShown("FunDragUiView"));
  ExpectHudIsBack();
}

// The hand carries the first picture that it is given until the overlay is released.
TEST_F(TutorialTest, TheDragHandKeepsItsFirstPicture) {
  FunDragUiView view;
  view.Open();
  ASSERT_TRUE(view.IsOpen());
  const auto* image = dynamic_cast<const Sprite*>(FindNode("FunDragUiView/guide_drag_image"));
  ASSERT_NE(image, nullptr);
  view.SetDragImgPath("");
  EXPECT_EQ(image->PicturePath(), "");
  view.SetDragImgPath(ResPath::GetGuide("arrow"));
  view.SetDragImgPath(ResPath::GetGuide("belle_arrow"));
  view.SetDragImgPath("");
  EXPECT_EQ(image->PicturePath(), ResPath::GetGuide("arrow"));
}

// The developer's report counts the lookups under each module while they last.
TEST_F(TutorialTest, TheLookupsAreCountedByModule) {
  const auto none = [](std::string_view, const GuideTargets::Params&) {
    return std::optional<GuideTarget>{};
  };
  const auto count = [](const std::string& key) {
    const std::map<std::string, int> report = GuideTargets::Instance().GetRegisteGuideNum();
    const auto found = report.find("guide : " + key);
    return found == report.end() ? 0 : found->second;
  };
  Token first = GuideTargets::RegisteGetGuideUi("probe_view", none);
  Token second = GuideTargets::RegisteGetGuideUi("probe_view", none);
  Token other = GuideTargets::RegisteGetGuideUi("other_probe_view", none);
  EXPECT_EQ(count("probe_view"), 2);
  EXPECT_EQ(count("other_probe_view"), 1);
  first.Reset();
  EXPECT_EQ(count("probe_view"), 1);
  second.Reset();
  EXPECT_FALSE(GuideTargets::Instance().GetRegisteGuideNum().contains("guide : probe_view"));
  EXPECT_GE(count(std::string(GuideModuleName::MainUIView)), 1);  // The HUD's own.
}

TEST_F(TutorialTest, WithoutAMaskTheFingerTakesTheTap) {
  Play("guide 6\ntap FunGuideView\nuntil lbl_room\nwait 0.5");
  EXPECT_FALSE(IsGuiding());
}

TEST_F(TutorialTest, EndsWhenThePlayerClosesItsWindowButNotWhenAllAreClosed) {
  // The tab is folded into its group, which is pointed at first.
  Play(
      "guide 5\ntap guide_hole\ntap guide_hole\nuntil ph_role_talent_list\ngone FunGuideModalView");
  ViewManager::Instance().CloseAllView();
  Wait(1);
  EXPECT_TRUE(IsGuiding());

  Play("route role_view\ntap RoleView/btn_close_window");
  EXPECT_FALSE(IsGuiding());
}

TEST_F(TutorialTest, PressesControlsAndEndsWhenALookupGivesUp) {
  const Token lookup = GuideTargets::RegisteGetGuideUi("bag_view", [](auto, const auto&) {
    return GuideTarget{.kind = GuideTarget::Kind::EndGuideFlag};
  });
  Play("guide 7\nuntil lbl_room\nwait 0.5");
  EXPECT_FALSE(IsGuiding());
}

// A step whose control is away names its module, control and first two parameters, once for all
// the checks it waits through.
TEST_F(TutorialTest, AMissingTargetIsReportedOnceWithItsFirstParameters) {
  const ExpectedLog missing("No ui found -----> main_view nowhere 4 5");
  Play("guide 12\nwait 1");
  EXPECT_TRUE(IsGuiding());
  EXPECT_EQ(missing.Count(), 1);
}

TEST_F(TutorialTest, WaitsWhilePausedAndGivesWayToARowThatIsSkipped) {
  FunctionGuide& guide = FunctionGuide::Instance();
  Token pause = guide.pause_holders.Add([] { return true; });
  Play("guide 1\nwait 2");
  EXPECT_TRUE(IsShown("btn_guide_jump"));
  EXPECT_FALSE(IsShown("FunGuideModalView"));
  pause.Reset();
  Play("until FunGuideModalView");

  const Token rule = guide.skip_rules.Add([](const GuideRow& row) { return row.id == 3; });
  Play("guide 3");
  ExpectHudIsBack();
}

TEST_F(TutorialTest, ASkillStepFoldsTheMenuAwayRatherThanWaitForAHiddenWheel) {
  Push(SCSkillListInfoAck{.skill_list = {{0, {.index = 0, .skill_id = 1, .level = 1}},
                                         {1, {.index = 1, .skill_id = 111, .level = 1}}}});
  hud::ChangeBottomOnOffBtnState();
  Wait(1);
  ASSERT_FALSE(MainuiData::Instance().GetMianUiBottomBtnVisible());

  Play("guide 8\nuntil BelleGuidanceView Try this one!");
  EXPECT_TRUE(MainuiData::Instance().GetMianUiBottomBtnVisible());
}

using WelcomeTest = PracticeTest;

TEST_F(WelcomeTest, ANewRoleIsWelcomedOnceAndThenShownItsTask) {
  Play("enter newcomer\nuntil WelcomeView\nwait 0.5");
  int births = 0;
  const Token token = FunctionGuide::Instance().welcome_over.Connect([&] { ++births; });
  EXPECT_FALSE(IsShown("WelcomeView/img_text_3"));
  Play("tap 600 100\nwait 0.2");
  EXPECT_TRUE(IsShown("WelcomeView/img_text_3"));
  EXPECT_EQ(births, 0);

  Play("tap 600 100\nwait 0.7");
  EXPECT_FALSE(IsShown("WelcomeView"));
  Play("until WelcomeTwoView");
  EXPECT_FALSE(IsShown("NpcDialog"));
  EXPECT_EQ(FunctionGuide::Instance().GetIsCloseWelcomeTwoView(), std::nullopt);
  Play("until NpcDialog/guide_hand\nuntil IntroduceView\ntap btn_guide_jump");
  Play("until TaskFollow/guide_hand\ngone WelcomeTwoView");
  EXPECT_EQ(births, 1);
  EXPECT_EQ(FunctionGuide::Instance().GetIsCloseWelcomeTwoView(), true) << "the verses faded";

  // A role that fights by itself is not asked to tap its task: the finger waits until Auto is off.
  BaseSceneLogic& logic = Scene::Instance().GetSceneLogic();
  logic.SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Play("gone TaskFollow/guide_hand");
  logic.SetGuaiJi(GUAI_JI_TYPE::NOT);
  Play("until TaskFollow/guide_hand");

  // Nor one that finds its way to its task on its own.
  MainRole& hero = Scene::Instance().GetMainRole();
  const TilePos here = hero.GetLogicPos();
  ASSERT_TRUE(hero.DoMoveOperate({here.x + 6, here.y}, 0, {}, true));
  Play("gone TaskFollow/guide_hand");
  EXPECT_TRUE(hero.IsMove() && hero.IsAutoMove());
}

TEST_F(WelcomeTest, LeftAloneTheWelcomeScreenClosesThreeSecondsAfterItsLastLine) {
  Play("enter newcomer\nuntil WelcomeView");
  constexpr float kLineWidth = 740;  // As the layout draws each line.
  const auto last_is_whole = [] {
    const Node* last = FindNode("WelcomeView/img_text_3");
    return last && last->ContentSize().width >= kLineWidth;
  };
  // Three lines at 16 points a step take well over three seconds.
  EXPECT_FALSE(WaitFor(last_is_whole, 3));
  ASSERT_TRUE(WaitFor(last_is_whole, 4));
  Wait(2.8);
  EXPECT_TRUE(IsShown("WelcomeView"));
  Wait(0.4);
  EXPECT_FALSE(IsShown("WelcomeView"));
}

// A window opened while the welcome screen stands is left open by the birth, and the verse that
// unrolls then passes under it rather than across its words.
TEST_F(WelcomeTest, TheVerseOfTheBirthPassesUnderAWindowOpenedDuringTheWelcome) {
  Play("enter newcomer\nuntil WelcomeView\nroute bag_view\nuntil WelcomeTwoView");
  ASSERT_TRUE(IsShown("RoleBagView"));
  EXPECT_LT(FindNode("WelcomeTwoView")->ZOrder(), FindNode("RoleBagView")->ZOrder());
  EXPECT_GT(FindNode("WelcomeTwoView")->ZOrder(), COMMON_CONSTS::ZORDER_MAINUI);
}

// What is handed to the welcome screen runs when it closes, once; a second screen of either kind
// is logged and leaves the first in place.
TEST_F(WelcomeTest, TheWelcomeScreenRunsItsCloseCallbackOnceAndStaysOneOfAKind) {
  Play("enter newcomer\nuntil WelcomeView");
  int calls = 0;
  WelcomeView::Instance().SetClickCallBack([&] { ++calls; });
  Play("tap 600 100\ntap 600 100\ngone WelcomeView");
  EXPECT_EQ(calls, 1);

  WelcomeView* first = WelcomeView::TryInstance();
  WelcomeTwoView* first_two = WelcomeTwoView::TryInstance();
  {
    const ExpectedLog twice(WelcomeView::kSecondCopyLog);
    const ExpectedLog twice_two(WelcomeTwoView::kSecondCopyLog);
    const WelcomeView second;
    const WelcomeTwoView second_two;
    EXPECT_EQ(twice.Count(), 1);
    EXPECT_EQ(twice_two.Count(), 1);
  }
  EXPECT_EQ(WelcomeView::TryInstance(), first);
  EXPECT_EQ(WelcomeTwoView::TryInstance(), first_two);
}

// The shipped tutorials' arrows end on the control that their step names, clear of its neighbours
// (the portrait beside the buffs, the close buttons above the VIP badge and the coins).
TEST_F(WelcomeTest, EachShippedArrowPointsAtItsOwnControl) {
  // How far short of its control an arrow's point may stop: one right of it stands furthest off.
  constexpr float kReach = 30;
  const auto expect_points_at = [&](std::string_view overlay, const char* control,
                                    const char* neighbour) {
    SCOPED_TRACE(control);
    const auto* arrow =
        dynamic_cast<const FunGuideArrowView*>(FindNode(Format("%s/guide_arrow", overlay)));
    ASSERT_TRUE(arrow && FindNode(control) && FindNode(neighbour));
    const Vec2 tip = arrow->Parent()->ConvertToScreen(arrow->Tip());
    EXPECT_TRUE(FindNode(control)->BoundsOnScreen().Expanded(kReach).Contains(tip));
    EXPECT_FALSE(arrow->BoundsOnScreen().Intersects(FindNode(neighbour)->BoundsOnScreen()));
  };
  Play("enter veteran\nwait 3\nguide 3\nuntil BelleGuidanceView portrait");
  expect_points_at("BelleGuidanceView", "MainuiView/btn_head", "MainuiView/btn_buffs");
  Play("tap BelleGuidanceView/guide_hole\nuntil BelleGuidanceView Better equipment");
  Play("tap BelleGuidanceView/guide_hole\nuntil FunGuideModalView/guide_arrow");
  expect_points_at("FunGuideModalView", "RoleView/btn_close_window", "RoleView/layout_vip");
  Play("tap FunGuideModalView/guide_hole\ngone RoleView");

  Play("guide 4\nuntil BelleGuidanceView bag\ntap BelleGuidanceView/guide_hole");
  Play("until BelleGuidanceView coins\ntap BelleGuidanceView/guide_hole");
  Play("until FunGuideModalView/guide_arrow");
  expect_points_at("FunGuideModalView", "RoleBagView/btn_close_window",
                   "RoleBagView/lbl_bind_coin");
}

// Up to level 51 a finger sits on an open NPC dialogue's button, or else 70 px right of the first
// task entry, but not while an item is offered for use; past that level no finger is shown.
TEST_F(WelcomeTest, AYoungRolesFingerTakesAnOpenDialogueOrSitsRightOfItsTask) {
  constexpr float kShift = 70;
  Play("enter veteran\nwait 3");
  RoleData& role = RoleData::Instance();
  role.SetMainRoleVoValue(&RoleVo::level, 51);
  Play("until TaskFollow/guide_hand");
  const std::optional<GuideTarget> entry = TaskFollow::GetGuideUI();
  ASSERT_TRUE(entry);
  EXPECT_NEAR(
      FindNode("TaskFollow/FunGuideView")->BoundsOnScreen().x - entry->node->BoundsOnScreen().x,
      kShift, 1);

  const ItemDataWrapper* held = ItemData::Instance().GetGridData(0);
  ASSERT_TRUE(held);
  ItemPrompts::Instance().Offer({held->item_id, 0});
  Play("until KeyUseView\nwait 0.5");
  EXPECT_FALSE(IsShown("TaskFollow/guide_hand")) << "the offer keeps the finger away";
  ItemPrompts::Instance().PassOverOffer();
  Play("gone KeyUseView\nuntil TaskFollow/guide_hand");

  // An open NPC dialogue takes the finger, on its own button, until it closes.
  constexpr int kVillageElder = 10101;
  Scope untasked;  // The elder is far away, and automatic tasking would close his dialogue.
  untasked += TaskGuide::Instance().attention_holders.Add([] { return true; });
  NpcDialog::Instance().TalkTo(kVillageElder);
  Play("until NpcDialog/guide_hand\ngone TaskFollow/guide_hand");
  NpcDialog::Instance().Close();
  Play("until TaskFollow/guide_hand");

  role.SetMainRoleVoValue(&RoleVo::level, 52);
  NpcDialog::Instance().TalkTo(kVillageElder);
  Play("until NpcDialog\nwait 1");
  EXPECT_FALSE(IsShown("NpcDialog/guide_hand"));
  EXPECT_FALSE(IsShown("TaskFollow/guide_hand"));
}

TEST_F(WelcomeTest, AVeteranIsLeftInPeace) {
  Play("enter veteran");
  const auto is_led = [] {
    return IsShown("WelcomeView") || IsShown("btn_guide_jump") || IsShown("FunGuideView") ||
           IsShown("KeyUseView") || IsShown("AutomaticUseEquipmentView") || IsShown("BagFullView");
  };
  EXPECT_FALSE(WaitFor(is_led, 8));
}

}  // namespace
}  // namespace corvanth
