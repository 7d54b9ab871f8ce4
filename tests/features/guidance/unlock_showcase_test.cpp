/*
 * Drives a running client with pushed server messages, taps and timed waits, and checks what the
 * player sees when a feature unlocks. In the usual case a window announces the feature for up to
 * three seconds, its icon flies to the HUD, and only then do hunting and the task guide go on. The
 * first fixture swaps in small unlock and guide tables before the client starts, while the later
 * ones run without them, to check the role's looks during tasks and what is announced after a
 * login. Much of the timing is checked from both sides, with one wait ending just before a change
 * and the next just after it.
 */
#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/maths.h"
#include "base/status.h"
#include "base/text.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/game_scene.h"
#include "engine/stage/stage.h"
#include "features/common/model_animate.h"
#include "features/guidance/guide/function_guide.h"
#include "features/guidance/popups/guide_popups.h"
#include "features/guidance/story/story.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/guidance/unlocks/fun_open_tips.h"
#include "features/guidance/unlocks/fun_open_view.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/resources/res_path.h"
#include "player/guide/guide_targets.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "protocol/recharge.h"
#include "protocol/task.h"
#include "support/expected_log.h"
#include "support/node_looks.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/xui_base_view.h"
#include "world/actors/main_role.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using testing::Contains;

// Rows state only what differs from the default table, so the empty ones are the plain
// announcements that fly an icon to the HUD. In type 6 the fields of open_param are split by '#',
// and the notice's name is one of them. The "end_" rows undo the row of the same name without the
// prefix, and the look test builds their names that way, so the two must be renamed together.
constexpr std::string_view kRules = R"({
  "funopen_list_default_table": {"open_type": 2, "trigger_type": 0, "icon": "btn_compose"},
  "funopen_list": {
    "first": {}, "second": {}, "in_menu": {},
    "unbuilt": {"open_type": 4, "open_param": "fubenpanel_equip#no_such_window"},
    "mount": {"open_type": 6, "open_param": "3#mount#notice_two"},
    "destiny_show": {"open_type": 6, "open_param": "1#tianming#notice_two"},
    "offer": {"open_type": 6, "open_param": "1#notice_three"},
    "long_offer": {"open_type": 6, "open_param": "1#notice_three#5"},
    "npc_10201": {"open_type": 7}, "gather_103_136": {"open_type": 7},
    "yinshen": {"open_type": 7}, "end_yinshen": {"open_type": 7},
    "scale_big": {"open_type": 7, "with_param2": 1.5}, "end_scale_big": {"open_type": 7},
    "bianguai": {"open_type": 7, "with_param2": 2001}, "end_bianguai": {"open_type": 7}}})";

// Trigger 12 is a destiny showcase closing.
constexpr std::string_view kGuides = R"({
  "guide_list_default_table": {"guide_main_module": "main_view", "trigger_type": 4},
  "guide_list": [
    {"id": 1, "step_list": [{"step_type": 6, "arrow_tip": "Something else."}]},
    {"id": 2, "trigger_type": 12, "trigger_param": 440, "step_list": [
      {"step_type": 6, "arrow_tip": "Your destiny awaits."}]}]})";

// How far apart two colours stand for the eye, from 1 (the same) to 21 (black on white).
double Contrast(Color a, Color b) {
  // Relative luminance: each channel is first made linear, then weighted by how bright it looks.
  // Channels up to 10 (10 / 255 = 0.039) take the straight branch, and from 11 (0.043) the power
  // curve applies.
  const auto luminance = [](Color c) {
    const auto linear = [](uint8_t channel) {
      const double v = channel / 255.0;
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  // Kept by value: std::minmax of two temporaries hands back references to them.
  const double first = luminance(a);
  const double second = luminance(b);
  // Putting the lighter colour on top makes the order of the arguments irrelevant. The 0.05 keeps
  // black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Reads one pixel out of a fresh screenshot, so the answer holds for the moment of the call. The
// point must lie inside the screen, since a y equal to its full height would give row -1.
Color PixelOnScreen(Vec2 point) {
  Stage& stage = Stage::Instance();
  const Bitmap shot = stage.Screenshot();
  // Points count upwards from the bottom, while the bitmap's rows count downwards from the top.
  // With a height of 1000 and a density of 2, y = 100 gives row 1000 - 1 - 200 = 799.
  return shot.At(FloorToInt(point.x * stage.Density()),
                 shot.height - 1 - FloorToInt(point.y * stage.Density()));
}

class ShowcaseTest : public SceneTest {
 protected:
  // The tables have to be on disk before StartClient, so that the client comes up with these rows.
  // The icons come last, once the client is in a scene.
  void SetUp() override {
    WriteContent("scripts/config/auto_new/funopen_auto.json", kRules);
    WriteContent("scripts/config/auto_new/function_guide_auto.json", kGuides);
    StartClient();
    EnterScene(kField, {30, 66});
    Push(SCTaskListAck{});
    AddIcon("first", HudIconArea::kTop);
    AddIcon("second", HudIconArea::kTop);
    AddIcon("in_menu", HudIconArea::kMenu);
  }

  // Uses one name for both the icon and the feature that governs it, so Unlock(name) is what
  // brings the icon out. Tests then look for the icon's node under that same name.
  void AddIcon(std::string_view name, HudIconArea area) {
    scope_ += Hud::AddIcon({.name = name,
                            .area = area,
                            .picture = "res/xui/mainui/btn_compose.png",
                            .on_click = [] {},
                            .fun_name = name});
  }

  // Opens the feature by name alone, with no level or task needed to earn it.
  static void Unlock(std::string_view name) { FunOpen::Instance().ForceOpenFunByName(name); }
  static FunOpenTips& Tips() { return FunOpenTips::Instance(); }
  static bool IsHunting() { return GetScene().GetSceneLogic().GetIsGuaiJiing(); }

  // Gathers the registrations of icons, entries and routes, so that they last as long as the
  // fixture and need no removal at the end of a test.
  Scope scope_;
};

TEST_F(ShowcaseTest, TheGameWaitsUntilTheIconHasLanded) {
  // Hunting must be on beforehand; otherwise its being off during the showcase, and on again after
  // the landing, would prove nothing.
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Unlock("first");
  EXPECT_FALSE(IsHunting());
  EXPECT_TRUE(TaskGuide::Instance().attention_holders.Any());

  Tap("FunOpenView");
  EXPECT_TRUE(IsShown("FunOpenView")) << "too early a tap";
  // The window ignores taps while it is new. A second or so later the same tap dismisses it and
  // starts the flight.
  Wait(1.1);
  Tap("FunOpenView");
  Step();
  // The icon's lower-left corner goes straight to the HUD spot's, at its own size.
  ASSERT_TRUE(IsShown("flying_icon"));
  // This reference is good only while the icon flies. After the landing the test goes back to
  // looking the node up by name.
  const Node& icon = *FindNode("flying_icon");
  const Vec2 start = icon.ConvertToScreen({});
  const Vec2 scale = icon.Scale();
  // The HUD spot can be measured before the icon is shown there, which gives the end of the path
  // in advance.
  const Vec2 end = hud::GetUiIcon("first")->ConvertToScreen({});
  Wait(0.4);
  EXPECT_FALSE(IsShown("first"));
  const Vec2 way = end - start;
  const Vec2 gone = icon.ConvertToScreen({}) - start;
  // The cross product divided by the length of the way is the distance from the straight line.
  // With way (300, 400), a gone of (150, 200) gives 0, while (153, 196) gives (61200 - 58800) /
  // 500 = 4.8 and would fail.
  const float off_the_line = (gone.x * way.y - gone.y * way.x) / std::hypot(way.x, way.y);
  EXPECT_NEAR(off_the_line, 0, 2);
  // The line test alone would also pass for an icon that stood still or flew backwards. A positive
  // dot product means it has moved towards the spot.
  EXPECT_GT(gone.x * way.x + gone.y * way.y, 0) << "under way";
  EXPECT_EQ(icon.Scale(), scale);
  Wait(0.4);
  EXPECT_TRUE(IsShown("first"));
  EXPECT_FALSE(IsShown("flying_icon"));
  EXPECT_TRUE(IsHunting());
  EXPECT_FALSE(TaskGuide::Instance().attention_holders.Any());
}

TEST_F(ShowcaseTest, ATipWaitsForThePlayersWindowAndGainsFloatOverIt) {
  Play("route map");
  Unlock("first");
  // Five seconds is longer than a tip stays up, so a tip that had opened behind the map would have
  // come and gone by now.
  Wait(5);
  EXPECT_FALSE(IsShown("FunOpenView"));
  EXPECT_GT(FindNode("SystemHintGains")->ZOrder(), FindNode("MapView")->ZOrder());

  Play("key back\ngone MapView");
  Step(2);
  ASSERT_TRUE(IsShown("FunOpenView"));
  EXPECT_GT(FindNode("SystemHintGains")->ZOrder(), FindNode("FunOpenView")->ZOrder());
  // The two waits bracket the three seconds: still there after 2.8, gone after 3.2.
  Wait(2.8);
  EXPECT_TRUE(IsShown("FunOpenView"));
  Wait(0.4);
  EXPECT_FALSE(IsShown("FunOpenView")) << "it leaves by itself, three seconds after it showed";
  Wait(1);
  EXPECT_TRUE(IsShown("first"));
}

// The unlock rules own the one showcase window; another is logged and takes nothing from it.
TEST_F(ShowcaseTest, ASecondShowcaseWindowIsLoggedAndTheFirstStillShowsTheTips) {
  const FunOpenView* first = FunOpenView::TryInstance();
  ASSERT_NE(first, nullptr);
  {
    // The inner block ends the second window's life before the checks below, which shows that
    // neither its making nor its destruction displaces the first.
    const ExpectedLog twice(FunOpenView::kSecondCopyLog);
    const FunOpenView second;
    EXPECT_EQ(twice.Count(), 1);
  }
  EXPECT_EQ(FunOpenView::TryInstance(), first);
  Unlock("first");
  EXPECT_EQ(Tips().GetFunOpenTipingName(), "first");
  EXPECT_TRUE(IsShown("FunOpenView"));
}

TEST_F(ShowcaseTest, ASecondTipInTheSameFrameIsPassedOverAndTheFirstStillCompletes) {
  Unlock("first");
  Unlock("second");
  EXPECT_EQ(Tips().GetFunOpenTipingName(), "first");
  // The feature that was passed over loses only its announcement. Its icon is in place at once,
  // without a flight.
  EXPECT_TRUE(IsShown("second"));
  Wait(4);
  EXPECT_TRUE(IsShown("first"));
  EXPECT_FALSE(Tips().GetFunOpenTiping());
}

// A tip that brings no picture shows the common default icon, under its name picture too, and
// still ends when tapped.
TEST_F(ShowcaseTest, ATipWithoutAnIconShowsTheDefaultIcon) {
  std::vector<std::string> completed;
  FunOpenView& view = FunOpenView::Instance();
  // The window is driven directly here, without FunOpenTips, so this callback is how the test
  // learns that the tip ended and under which name.
  view.SetCompleteCallBack([&](const std::string& name, bool) { completed.push_back(name); });
  view.SetFunOpenName("bare", "", nullptr);
  Wait(0.1);
  const auto picture = [](const char* name) {
    // Casting to a reference makes a node of another type throw at once, where a pointer cast
    // would yield null.
    return dynamic_cast<const Sprite&>(*FindNode(Format("FunOpenView/%s", name))).PicturePath();
  };
  EXPECT_EQ(picture("img_icon"), ResPath::GetCommon("item_default_icon"));
  EXPECT_EQ(picture("img_fun_name"), ResPath::GetCommon("item_default_icon"));
  Wait(1.1);
  view.ClickHandler();
  Wait(0.1);
  EXPECT_EQ(completed, std::vector<std::string>{"bare"});
}

TEST_F(ShowcaseTest, ATipDuringAFlightDoesNotBringTheWindowBack) {
  Unlock("first");
  // At 3.2 seconds the window has left by itself and the icon is still in the air, which is the
  // gap that this test needs.
  Wait(3.2);
  Unlock("second");
  EXPECT_FALSE(IsShown("FunOpenView"));
  Wait(0.7);
  EXPECT_FALSE(Tips().GetFunOpenTiping());
}

TEST_F(ShowcaseTest, OnAPhoneTipsTakeTurnsAndEachLeavesByItself) {
  // The flag is set before the first unlock, because it decides what becomes of the second: on a
  // phone it waits for its turn, where otherwise it would be passed over.
  GlobalConfig::Instance().settings.is_ios_or_android = true;
  Unlock("first");
  Unlock("second");
  // The second then opens just before its time is up, and is too new to be dismissed.
  Wait(2);
  Tap("FunOpenView");
  Wait(0.9);
  EXPECT_TRUE(IsShown("first"));
  EXPECT_FALSE(IsShown("second"));
  EXPECT_EQ(Tips().GetFunOpenTipingName(), "second");
  Wait(2);
  EXPECT_TRUE(IsShown("second"));
  EXPECT_FALSE(Tips().GetFunOpenTiping());
}

// The showcase and its dark backdrop have the screen alone: the HUD's menu stays folded while a
// new icon of it is announced and flies in, and one that the player had open stays open.
TEST_F(ShowcaseTest, AnUnlockLeavesTheMenuAsThePlayerLeftIt) {
  // Both starting states are tried, so neither a menu that is forced open nor one that is forced
  // shut gets by.
  for (const bool was_open : {false, true}) {
    if (hud::IsMenuOpen() != was_open) hud::ChangeBottomOnOffBtnState();
    Unlock("in_menu");
    ASSERT_TRUE(IsShown("FunOpenView"));
    bool menu_moved = false;
    // Sixty steps of 0.1 make six seconds, enough for the announcement and the flight. The flag
    // stays set once raised, so a menu that moved and then went back is still caught.
    for (int step = 0; step < 60; ++step) {
      menu_moved = menu_moved || hud::IsMenuOpen() != was_open;
      Wait(0.1);
    }
    EXPECT_FALSE(menu_moved) << was_open;
    EXPECT_FALSE(Tips().GetFunOpenTiping()) << was_open;
    // The feature has to be closed again, or the second round would have nothing left to unlock.
    FunOpen::Instance().ForceCloseFunByName("in_menu");
    Step();
  }
}

TEST_F(ShowcaseTest, AFeatureThatThisClientLacksIsNotAnnounced) {
  // The row's open_param names a window that does not exist, and that alone keeps the tip from
  // starting.
  Unlock("unbuilt");
  EXPECT_FALSE(Tips().GetFunOpenTiping());
}

TEST_F(ShowcaseTest, AnNpcComesAndGoesWithItsFunction) {
  EXPECT_FALSE(GetScene().GetNpcByNpcId(10201));
  Unlock("npc_10201");
  EXPECT_TRUE(GetScene().GetNpcByNpcId(10201));
  FunOpen::Instance().ForceCloseFunByName("npc_10201");
  Step();
  EXPECT_FALSE(GetScene().GetNpcByNpcId(10201));
}

TEST_F(ShowcaseTest, ATaskChangesTheRolesLookAndBackButNeverQuietly) {
  // The three rows alter different things, so the look takes in opacity, scale and body picture
  // together, and a change in any one of them makes the tuples differ.
  const auto look = [] {
    return std::tuple(Hero().GetModel().GetOpacity(), Hero().GetModel().GetScale(),
                      Hero().GetBodyLook("stand").path);
  };
  const auto plain = look();
  for (const std::string name : {"yinshen", "scale_big", "bianguai"}) {
    SCOPED_TRACE(name);
    // The quiet opening comes first and must leave the look alone. The Unlock after it still has
    // to change the look, although the feature has been opened already.
    FunOpen::Instance().OpenFun(*FunOpen::Instance().GetFunByName(name), FunOpen::Manner::kQuiet);
    EXPECT_TRUE(look() == plain);
    Unlock(name);
    Step();
    EXPECT_FALSE(look() == plain);
    Unlock("end_" + name);
    Step();
    EXPECT_TRUE(look() == plain);
  }
}

TEST_F(ShowcaseTest, ANewLookHoldsTheTasksForSixSeconds) {
  Unlock("mount");
  // With 2.5 of the six seconds gone, 3.5 remain, and the timer shows them as 4. The later wait of
  // 4 brings the total to 6.5, past the end.
  Wait(2.5);
  EXPECT_THAT(TextOf("NoticeTwoView/lbl_timer"), testing::HasSubstr("4"));
  const Node* place = FindNode("NoticeTwoView/ph_model");
  ASSERT_NE(place, nullptr);
  const ModelAnimate* model = nullptr;
  // The model hangs among the placeholder's children with no name to find it by, so it is picked
  // out by its type.
  for (const auto& child : place->Children()) {
    if (const auto* found = dynamic_cast<const ModelAnimate*>(child.get())) model = found;
  }
  ASSERT_NE(model, nullptr);
  EXPECT_FLOAT_EQ(model->Scale().x, 1.5F) << "a mount stands half as large again";
  EXPECT_FALSE(TaskGuide::Instance().IsCanGuide());
  Wait(4);
  EXPECT_FALSE(IsShown("NoticeTwoView"));
  EXPECT_TRUE(TaskGuide::Instance().IsCanGuide());
}

TEST_F(ShowcaseTest, ATipBehindACutSceneWaitsUnseenAndThenTakesItsTurn) {
  // The single step lasts 60 seconds, so the scene cannot run out during the five-second wait and
  // let the tip through early.
  StoryRow story{.id = 50};
  story.show_list[1] = {
      .show_id = 1, .next_time = "60", .actor = "1##MainRole", .action = "Dialog##Hush."};
  Story::Instance().StartStory(story, false);
  Step(2);
  Unlock("first");
  Wait(5);  // Far past the automatic dismissal, had the tip been seen.
  EXPECT_TRUE(Tips().GetFunOpenTiping());
  EXPECT_FALSE(IsShown("FunOpenView"));
  EXPECT_FALSE(IsShown("first"));

  Story::Instance().EndStory();
  Play("until FunOpenView");
  // The tip's three seconds must count from when it is first seen. If the time behind the scene
  // counted too, the window would be gone by now.
  Wait(2.5);
  EXPECT_TRUE(IsShown("FunOpenView")) << "dismissed before it could be seen";
  Wait(2);
  EXPECT_TRUE(IsShown("first"));
  EXPECT_FALSE(Tips().GetFunOpenTiping());
}

// Where each of the burning gather's flames stood, and how large it was.
std::vector<std::pair<Vec2, float>> Flames() {
  std::vector<std::pair<Vec2, float>> flames;
  const Node& objects = HandleRenderUnit().GetCoreScene().RenderGroup(GRQ_SCENE_OBJ);
  for (const std::unique_ptr<Node>& node : objects.Children()) {
    const auto* sprite = dynamic_cast<const AnimateSprite*>(node.get());
    if (sprite && sprite->Path() == ResPath::GetEffectAnimPath(3089)) {
      flames.emplace_back(sprite->Position(), sprite->Scale().x);
    }
  }
  return flames;
}

TEST_F(ShowcaseTest, TheBurningGatherGoesUpInThirtyFlamesAroundItsTile) {
  Unlock("gather_103_136");
  EXPECT_TRUE(Flames().empty()) << "opening burns nothing";
  FunOpen::Instance().ForceCloseFunByName("gather_103_136");
  const Vec2 centre = RenderUnit::LogicToWorld({283, 188});
  // Flames come and go, so no single frame need hold them all. Keying by position counts a flame
  // once however many frames it lasts, which relies on flames staying where they were lit.
  std::set<std::pair<float, float>> seen;
  const double closed_at = Status::NowTime();
  while (Status::NowTime() - closed_at < 2.2) {
    for (const auto& [place, scale] : Flames()) {
      seen.emplace(place.x, place.y);
      EXPECT_LE(std::abs(place.x - centre.x), 300);
      EXPECT_GE(place.y - centre.y, 110);
      EXPECT_LE(place.y - centre.y, 250);
      EXPECT_GE(scale, 1.4F);
      EXPECT_LE(scale, 1.6F);
    }
    Step();
  }
  EXPECT_EQ(seen.size(), 30U);
  Wait(5);
  EXPECT_TRUE(Flames().empty());
}

TEST_F(ShowcaseTest, ADestinyShowcaseHandsOverToItsTutorial) {
  // Guide 1 is triggered first with a different text. Seeing "Your destiny awaits." at the end
  // therefore shows that the closing showcase brought up its own tutorial, guide 2.
  FunctionGuide::Instance().TriggerGuideById(1);
  Unlock("destiny_show");
  Play("until NoticeTwoView\nwait 6.5\ngone NoticeTwoView");  // It closes as its button would.
  Play("until IntroduceView Your destiny awaits.");
  EXPECT_TRUE(FunctionGuide::Instance().GetIsGuideing());
  EXPECT_TRUE(TaskGuide::Instance().IsCanGuide());
}

TEST_F(ShowcaseTest, TheOfferIsOnlyForThoseKnownToHavePaidLittle) {
  // Before the server's record, nothing is known of the role's payments.
  const std::pair<std::optional<int64_t>, bool> cases[] = {{{}, false}, {10, false}, {9, true}};
  // The case without a record has to run first, since a pushed amount cannot be taken back. The
  // other two sit on either side of the limit: 10 is already too much, and 9 still brings the
  // offer.
  for (const auto& [amount, shows] : cases) {
    if (amount) Push(SCChongZhiInfo{.history_recharge = *amount});
    Unlock("offer");
    Wait(0.5);
    EXPECT_EQ(IsShown("NoticeThreeView"), shows);
  }
  Wait(4);
  EXPECT_FALSE(IsShown("NoticeThreeView"));
  // The audit and the free builds offer no top-up, however little the role has paid.
  for (bool ClientSettings::*build :
       {&ClientSettings::is_audit_version, &ClientSettings::is_free_version}) {
    // The role's record still says 9 here, so the build flag alone holds the offer back. Each flag
    // is cleared again so that the next is tested by itself.
    GLOBAL_CONFIG().settings.*build = true;
    Unlock("offer");
    Wait(0.5);
    EXPECT_FALSE(IsShown("NoticeThreeView"));
    GLOBAL_CONFIG().settings.*build = false;
  }

  bool opened = false;
  // Replaces where the first-charge route leads, so the test sees that the button takes it without
  // opening the real window.
  scope_ += FunOpen::Instance().OverrideRoute(GuideModuleName::FirstCharge, [&] { opened = true; });
  Unlock("offer");
  ASSERT_TRUE(hud::GetUiIcon(MainuiIconName::FirstCharge));
  Tap("NoticeThreeView/btn_buy");
  EXPECT_TRUE(opened);
  EXPECT_FALSE(IsShown("NoticeThreeView"));
}

// The row's third field, after the index that the card has no use for, is how long it stays.
TEST_F(ShowcaseTest, TheOfferStaysForTheRowsCloseTime) {
  // Without this record the offer would not show at all, however long its row lets it stay.
  Push(SCChongZhiInfo{.history_recharge = 0});
  Unlock("long_offer");
  // At 4.5 seconds a card with the usual three would be gone. At 6 the row's own five are over as
  // well.
  Wait(4.5);
  EXPECT_TRUE(IsShown("NoticeThreeView")) << "past the three seconds of a row without one";
  Wait(1.5);
  EXPECT_FALSE(IsShown("NoticeThreeView"));
}

// Several levels at once unlock a feature and bring the offer: the offer takes its turn after the
// announcement and its icon's flight.
TEST_F(ShowcaseTest, TheOfferWaitsUntilTheAnnouncementAndItsFlightAreOver) {
  Push(SCChongZhiInfo{.history_recharge = 0});
  Unlock("in_menu");
  Unlock("offer");
  ASSERT_TRUE(IsShown("FunOpenView"));
  bool was_announcing = false;
  bool offered = false;
  // Samples every 0.1 seconds for at most ten seconds and stops once the offer appears. On each
  // sample, the offer must not share the screen with the window or the flying icon.
  for (int step = 0; step < 100 && !offered; ++step) {
    was_announcing = was_announcing || IsShown("FunOpenView");
    offered = IsShown("NoticeThreeView");
    EXPECT_FALSE(offered && (IsShown("FunOpenView") || IsShown("flying_icon"))) << step;
    Wait(0.1);
  }
  // Guards the loop's check, which would pass for nothing if the announcement had never been seen.
  EXPECT_TRUE(was_announcing);
  EXPECT_TRUE(offered);
}

TEST_F(ShowcaseTest, TheOpenServerMenuListsWhatItsFeaturesOffer) {
  using enum OpenServerMenuIndex;
  // Out of the opening week the investment plan is still listed, alone.
  Play("route open_activity");
  ASSERT_TRUE(WaitFor([] { return IsShown("OpenServerMenuView/row_1"); }, 2));
  EXPECT_EQ(TextOf("OpenServerMenuView/row_1/btn_entry"), "Investment Plan");
  EXPECT_FALSE(FindNode("OpenServerMenuView/row_2"));
  Tap("OpenServerMenuView/row_1/btn_entry");

  int plans_opened = 0;
  auto& entries = GuidePopups::Instance().open_server_entries;
  // The scroll's entry is registered as not listed, so the menu must leave it out and keep to one
  // row.
  scope_ += entries.Register(kTianShu, {.is_listed = [] { return false; }});
  scope_ += entries.Override(kInvestPlan,
                             {.remind_num = [] { return 1; }, .open = [&] { ++plans_opened; }});
  Play("route open_activity");
  EXPECT_FALSE(Shows("Ancient Scroll"));
  // One button on the gold plate, 100 points high: light brown words and the common red dot.
  const Node* row = FindNode("OpenServerMenuView/row_1");
  ASSERT_TRUE(row);
  EXPECT_FALSE(FindNode("OpenServerMenuView/row_2"));
  const Node& button = *row->FindByName("btn_entry");
  EXPECT_EQ(looks::ColorOfWords(button, button.ShownText()), COLOR3B::LIGHT_BROWN);
  EXPECT_THAT(looks::PicturesUnder(button), Contains(ResPath::GetCommon("btn_103")));
  // The button's face above its words is pale enough for light brown to read on it.
  const Rect box = button.BoundsOnScreen();
  // Taken 18 points above the centre, so that the sample falls on the button's face and not on a
  // letter.
  const Color face = PixelOnScreen({box.Center().x, box.Center().y + 18});
  EXPECT_GE(Contrast(face, COLOR3B::LIGHT_BROWN), 3) << Format("%d %d %d", face.r, face.g, face.b);
  EXPECT_TRUE(IsShown("OpenServerMenuView/row_1/img_remind"));
  EXPECT_THAT(looks::PicturesUnder(*row), Contains(ResPath::GetCommon("remind_bg3")));
  const Sprite* plate =
      looks::FindSprite(*FindNode("OpenServerMenuView"), ResPath::GetCommon("img9_116"));
  ASSERT_TRUE(plate);
  EXPECT_FLOAT_EQ(plate->ContentSize().height, 100);
  EXPECT_FLOAT_EQ(plate->ContentSize().width, 190);
  // A guide step aimed at the unlisted scroll still gets an answer, but one that ends the guide,
  // as there is no button to point at.
  const auto scroll = GuideTargets::Instance().Find("open_server_menu", "tian_shu_btn");
  ASSERT_TRUE(scroll);
  EXPECT_EQ(scroll->kind, GuideTarget::Kind::EndGuideFlag);
  Tap("OpenServerMenuView/btn_entry");
  EXPECT_EQ(plans_opened, 1);
  EXPECT_FALSE(IsShown("OpenServerMenuView"));

  Play("route open_activity");
  // Changing scene closes the menu without a tap from the player.
  EnterScene(101, {52, 42});
  EXPECT_FALSE(IsShown("OpenServerMenuView"));
}

// The shipped table fades the role while it scouts the bandits' camp for Scout Tarn.
class ShippedBornRowsTest : public SceneTest {};

TEST_F(ShippedBornRowsTest, TheBanditCampIsScoutedUnseen) {
  EnterScene();
  Push(SCTaskListAck{.completed_ids = {90}});
  // The lambda fetches the role anew on each call, so every comparison reads its present state.
  const auto opacity = [] { return Scene::Instance().GetMainRole().GetModel().GetOpacity(); };
  const auto plain = opacity();
  Push(SCTaskInfo{.reason = GameEnum::DATALIST_CHANGE_REASON_ADD, .task = {.task_id = 100}});
  Step(2);
  EXPECT_LT(opacity(), plain) << "faded on taking the errand";
  Push(SCTaskInfo{.reason = GameEnum::DATALIST_CHANGE_REASON_UPDATE,
                  .task = {.task_id = 100, .progress_num = 4, .is_complete = true}});
  Step(2);
  EXPECT_EQ(opacity(), plain) << "seen again once the bandits are down";

  // Against Kuo the role goes in a Red Scarf's looks, and takes its own back when he falls.
  const auto body = [] { return Scene::Instance().GetMainRole().GetBodyLook("stand").path.sheet; };
  // The role's own look is read before the task is taken, because there is nothing to compare with
  // once the disguise is on.
  const std::string own = body();
  Push(SCTaskInfo{.reason = GameEnum::DATALIST_CHANGE_REASON_ADD, .task = {.task_id = 110}});
  Step(2);
  EXPECT_THAT(body(), testing::HasSubstr("res/monster/105/"));
  Push(SCTaskInfo{.reason = GameEnum::DATALIST_CHANGE_REASON_UPDATE,
                  .task = {.task_id = 110, .progress_num = 1, .is_complete = true}});
  Step(2);
  EXPECT_EQ(body(), own);
}

class ShowcaseLoginTest : public PracticeTest {
 protected:
  // Starts the client afresh, enters with the account and reports whether the showcase window
  // opened in the two seconds that follow. What the account did in an earlier session of the same
  // test still counts.
  bool AnnouncesOnEntering(std::string_view account) {
    StartClient();
    bool has_announced = false;
    // Connected before entering, so a window that opens during the login is noticed too. The flag
    // is declared before the token and so outlives the connection that writes to it.
    const Token watch = ViewManager::Instance().on_opened.Connect(
        [&](XuiBaseView* view) { has_announced |= view->Name() == "FunOpenView"; });
    Play(Format("enter %s\nwait 2", account));
    return has_announced;
  }
};

TEST_F(ShowcaseLoginTest, NothingIsAnnouncedTwice) {
  Play("enter returner\n/gm jumptotrunk:999\nuntil WelcomeView\nkey back\nuntil btn_head");
  // Makes sure that the news really was shown in the first session; without that, silence in the
  // second would mean little.
  Play("/gm setrolelevel:30\nuntil FunOpenView");
  EXPECT_FALSE(AnnouncesOnEntering("returner"));
  // Silence must not come from the feature being lost: its icon is there after the second login.
  EXPECT_TRUE(hud::GetUiIcon(MainuiIconName::Compose)->IsVisible());
}

TEST_F(ShowcaseLoginTest, EachSoulTabFliesItsIconToTheBag) {
  Play("enter seeker\n/gm jumptotrunk:999\nuntil WelcomeView\nkey back\nuntil btn_head");
  const std::pair<int, std::string_view> tabs[] = {
      {31, "rolebag_juhun"}, {34, "rolebag_ningju"}, {41, "rolebag_longhun"}};
  for (const auto& [level, tab] : tabs) {
    // Stopping one level short, at 30, 33 and 40, lets earlier unlocks play out, so the next level
    // brings only the tab's own tip.
    Play(Format("/gm setrolelevel:%d\nwait 8", level - 1));  // What opens before it has landed.
    Play(Format("/gm setrolelevel:%d\nuntil FunOpenView", level));
    EXPECT_EQ(FunOpenTips::Instance().GetFunOpenTipingName(), tab);
  }
}

TEST_F(ShowcaseLoginTest, AVeteranHearsNoNews) { EXPECT_FALSE(AnnouncesOnEntering("veteran")); }

}  // namespace
}  // namespace corvanth
