/*
 * Drives the HUD as a player and a server would: it enters scenes, taps nodes by name, pushes
 * server messages and lets time pass, then reads back what the node tree, the singletons and the
 * sent messages hold. Most HUD additions are handed out as tokens, so a test takes an icon, part,
 * tip or binding away by resetting its token. Things plugged in before the HUD opens must appear
 * with it, and those plugged in later must join it as it runs. Some tests change shared state such
 * as the cross-server flag directly and set it back before going on.
 */
#include "features/hud/hud.h"

#include <array>
#include <functional>
#include <set>

#include "app/script/driver.h"
#include "base/maths.h"
#include "base/timers.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/resources/resource_mgr.h"
#include "engine/stage/game_scene.h"
#include "engine/stage/stage.h"
#include "features/guidance/tasks/npc_dialog.h"
#include "features/hud/combat/nearby_panel.h"
#include "features/hud/hud_api.h"
#include "features/hud/icons/mainui_iconbar.h"
#include "features/hud/mainui_ctrl.h"
#include "features/hud/mainui_data.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/mainui_tables.h"
#include "features/hud/parts/exp_pool_icon.h"
#include "framework/constants/fun_name.h"
#include "framework/global_config.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "framework/tables/config_manager.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/settings/setting_data.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/base_vo.h"
#include "protocol/game_enum.h"
#include "protocol/scene.h"
#include "protocol/task.h"
#include "support/expected_log.h"
#include "support/message_log.h"
#include "support/scene_fixture.h"
#include "ui/controls/alert.h"
#include "ui/render_unit.h"
#include "ui/screen_covers.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/monster.h"
#include "world/scene/hud_link.h"
#include "world/scene/map_loading.h"
#include "world/scene/party_seams.h"
#include "world/scene/scene_kinds.h"

namespace corvanth {
namespace {

// Gives each HUD test a way into a scene with the HUD open and at rest. Tests that need a starting
// tile, or that check how an open HUD follows a change of scene, call EnterScene themselves
// instead.
class HudTest : public SceneTest {
 protected:
  // Calls hud::Open on every entry, also when the HUD is already up, so tests that enter twice
  // rely on a second Open being harmless. It returns with the movements settled.
  void Enter(int scene_id = kField) {
    EnterScene(scene_id);
    hud::Open();
    Settle();
  }
  // Waits twice PLAY_TIME so that fades and slides are over before nodes are read. Without it a
  // check could catch a node halfway between shown and hidden.
  void Settle() { Wait(2 * PLAY_TIME); }
  // Gives the middle of the node on the screen. The result of FindNode is used unchecked and is
  // null for a missing node, so the path must name one that exists.
  static Vec2 PlaceOf(std::string_view path) { return FindNode(path)->BoundsOnScreen().Center(); }

  // A copy of the field that follows the rules of another type of scene.
  int SceneOfType(SceneType type) {
    // Every call uses this one id, so a later call overwrites the scene that an earlier one wrote.
    // Enter the returned scene before asking for another type.
    constexpr int kSceneId = 801;
    WriteContent("scripts/config/scenes/scene_801.json",
                 Format(R"({"id": 801, "name": "Arena", "scene_type": %d})", type));
    return kSceneId;
  }

  // Keeps the tokens that have to last until the test is over; a token that must end midway is
  // held in a local variable instead. As a member of the derived class it is destroyed before the
  // SceneTest part of the object.
  Scope plugged_;
};

TEST_F(HudTest, TheWorldIsAnnouncedOnceAndWithThePartsInPlace) {
  int announcements = 0;
  // Added before the HUD exists, so that the handler below can prove that waiting parts are made
  // before the announcement goes out, not after it.
  plugged_ += Hud::AddPart<Label>({.slot = HudSlot::kPreview}, "early");
  plugged_ += GlobalEventSystem::Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [&] {
    ++announcements;
    EXPECT_NE(hud::GetPart<Label>(), nullptr);
  });
  Enter();
  Enter(101);
  // Enter ran twice and so did hud::Open, yet the handler may have run once only: a change of
  // scene is no new opening.
  EXPECT_EQ(announcements, 1);
  // Read after the second entry, so the name and the position must have been brought up to date
  // for scene 101 rather than left over from the field.
  EXPECT_EQ(TextOf("lbl_map_name"), GetScene().GetSceneName());
  EXPECT_EQ(TextOf("lbl_map_pos"), "(40,32)");
}

// A part's sheets are there before it is made, and go with it; a part that names none loads none.
TEST_F(HudTest, APartHoldsItsSheetsWhileItStands) {
  constexpr const char* kSheet = "res/xui/fubenpanel.png";
  // Counts how many users hold the sheet. The test compares with the count taken beforehand,
  // because others may be using the same sheet already.
  const auto uses = [&] { return ResourceMgr::Instance().PlistUseCount(kSheet); };
  Enter();
  const int before = uses();
  Token part = Hud::AddPart<Label>(
      {.slot = HudSlot::kSceneFollow, .atlases = {kSheet, "res/xui/mainui.png"}}, "panel");
  // A frame has to pass before the part and its sheets are looked at; the same holds below after
  // the token has gone.
  Step();
  ASSERT_TRUE(Shows("panel"));
  EXPECT_EQ(uses(), before + 1);
  // Assigning an empty token ends the part. The use count must then fall back to where it began,
  // or the sheet would stay loaded for good.
  part = {};
  Step();
  EXPECT_FALSE(Shows("panel"));
  EXPECT_EQ(uses(), before);
}

// The box names the scene whole, set smaller if need be; only a name too long for the smallest
// size is cut short, and none spills out of the box.
TEST_F(HudTest, TheMapBoxSetsALongSceneNameSmallerToFitIt) {
  // One scene name and whether its text must come out lower than a line at full size.
  struct Case {
    int scene_id;
    const char* name;
    bool smaller;
  };
  const Case cases[] = {{801, "Willowmere", false},
                        {802, "Copper Vault (Nightmare)", true},
                        {803, "Hall of Honour: The Summit of Honour, Far Wing", false}};
  // Writes the config of each scene before the first one is entered.
  for (const auto& [scene_id, name, smaller] : cases) {
    WriteContent(
        Format("scripts/config/scenes/scene_%d.json", scene_id),
        Format(R"({"id": %d, "name": "%s", "scene_type": 0, "width": 2800, "height": 1750})",
               scene_id, name));
  }
  for (const auto& [scene_id, name, smaller] : cases) {
    // Goes back to the field between the cases, so each name reaches the box through a real change
    // of scene.
    Enter();
    EnterScene(scene_id, {20, 20});
    Settle();
    const auto* label = static_cast<const Label*>(FindNode("lbl_map_name"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), name);
    EXPECT_FALSE(label->TextOverflows()) << name;
    // The height of one line at the label's own style, without the gap between lines. Text lower
    // than this by more than 1 counts as set smaller, so a rounding difference does not.
    const float full = LineHeight(label->Style()) - label->Style().line_gap;
    EXPECT_EQ(label->TextSize().height < full - 1, smaller) << name;
  }
}

TEST_F(HudTest, AnIconNeedsItsFeatureAndItsUnlockAndGoesWithItsToken) {
  Enter();
  // Opens the feature but leaves the route \"lantern\" unregistered, so icon a meets one of its
  // two conditions and must still be hidden.
  FunOpen::Instance().ForceOpenFunByName("destiny");
  int opened = 0;
  Token first = Hud::AddIcon({.name = "a",
                              .area = HudIconArea::kTop,
                              .order = -2,
                              .picture = "res/xui/mainui/btn_boss.png",
                              .route = "lantern",
                              .fun_name = "destiny"});
  plugged_ += Hud::AddIcon({.name = "b",
                            .area = HudIconArea::kTop,
                            .order = -1,
                            .picture = "res/xui/mainui/btn_boss.png",
                            .on_click = [] {}});
  EXPECT_FALSE(IsShown("a"));
  // Icon b stands first while a is hidden, since a hidden icon takes up no room. Once a shows, its
  // lower order, -2 against -1, must give it this very place.
  const Vec2 first_place = PlaceOf("b");

  // The second condition is met here. Registering the route does not by itself promise a new
  // layout, so the test asks for one with Refresh.
  plugged_ += FunOpen::Instance().RegisterRoute("lantern", [&] { ++opened; });
  Hud::Refresh();
  ASSERT_TRUE(IsShown("a"));
  EXPECT_EQ(PlaceOf("a"), first_place);
  Tap("a");
  EXPECT_EQ(opened, 1);

  // Closing the feature must hide the icon at once; no Refresh follows before the check.
  FunOpen::Instance().ForceCloseFunByName("destiny");
  EXPECT_FALSE(IsShown("a"));
  // Just after a tap the row keeps its gap; it closes up once the finger has rested.
  Wait(MainUiIconbar::kSettleSeconds);
  Settle();
  EXPECT_EQ(PlaceOf("b"), first_place);
  // A hidden icon still exists and can be found by name. Ending its token removes it altogether,
  // so the lookup gives null.
  first.Reset();
  EXPECT_EQ(hud::GetUiIcon("a"), nullptr);
}

// An operator's table may gate the list of the players nearby; it shows once the rule opens.
class NearbyUnlockTest : public HudTest {
 protected:
  // The table has to be written before StartClient, so that the gate on near_player is in force
  // from the moment the client comes up.
  void SetUp() override {
    WriteContent("scripts/config/auto_new/funopen_auto.json",
                 R"({"funopen_list": {"near_player": {"open_type": 1, "trigger_type": 3,
                                                      "trigger_param": 200}}})");
    StartClient();
  }
};

TEST_F(NearbyUnlockTest, TheNearbyListStaysHiddenUntilItsRuleOpens) {
  Enter();
  const MainuiNear* near = hud::GetPart<MainuiNear>();
  // The part is made even while its rule is closed; the rule decides about its visibility, not its
  // existence. That is why the same pointer can be checked before and after.
  ASSERT_TRUE(near);
  EXPECT_FALSE(near->IsVisible());
  FunOpen::Instance().ForceOpenFunByName(FunName::NearPlayer);
  // Checked without a Refresh or a wait: opening the rule must itself show the list.
  EXPECT_TRUE(near->IsVisible());
}

TEST_F(HudTest, ASecondHolderOfAnIconsNameIsRefusedUntilTheFirstGoes) {
  Enter();
  std::vector<std::string> taps;
  const auto icon = [&](std::string who) {
    // The handler copies who, because the parameter is gone by the time a tap arrives, but refers
    // to taps, which lives in the test.
    return Hud::AddIcon({.name = "a",
                         .area = HudIconArea::kTop,
                         .picture = "res/xui/mainui/btn_boss.png",
                         .on_click = [&taps, who] { taps.push_back(who); }});
  };
  Token first = icon("first");
  {
    // Announces the log line that the refusal must write, and the braces limit that allowance to
    // this one attempt.
    const ExpectedLog refusal("icon_names refused a second holder of 'a'");
    // A refused icon comes back as an inactive token rather than as an error, so callers can tell
    // by asking Active.
    EXPECT_FALSE(icon("second").Active());
  }
  Tap("a");
  EXPECT_EQ(taps, std::vector<std::string>{"first"});

  first.Reset();
  // Resetting the first token freed the name, so the same name is now accepted, and the tap below
  // must reach the new handler and not the old one.
  plugged_ += icon("third");
  Tap("a");
  EXPECT_EQ(taps, (std::vector<std::string>{"first", "third"}));
}

TEST_F(HudTest, TheMenuTakesTheWheelsPlaceAndItsButtonCarriesItsRedDots) {
  int waiting = 1;
  plugged_ += Remind::Instance().RegisterOneRemind("lantern", [&] { return waiting; });
  // Ties the guild icon to the \"lantern\" reminder. The guild icon lies inside the closed menu,
  // so its dot has to be shown on the menu's button as long as the menu is shut.
  plugged_ += Hud::OverrideIcon(
      {.name = MainuiIconName::Guild, .on_click = [] {}, .remind_ids = {"lantern"}});
  plugged_ += Hud::AddPart<Label>({.slot = HudSlot::kSkillWheel}, "wheel");
  Enter();
  Remind::Instance().DoRemind("lantern");
  ASSERT_TRUE(WaitFor([] { return IsShown("btn_bottom_state/img_remind"); }));
  EXPECT_TRUE(Shows("wheel"));
  EXPECT_FALSE(IsShown("btn_guild"));

  Tap("btn_bottom_state");
  Settle();
  EXPECT_FALSE(Shows("wheel"));
  // With the menu open the dot moves from the button to the icon it belongs to, so the player sees
  // one dot and not two.
  EXPECT_TRUE(IsShown("btn_guild/img_remind"));
  EXPECT_FALSE(IsShown("btn_bottom_state/img_remind"));

  // Changing one's mind in the middle of the fade.
  Tap("btn_bottom_state");
  // The tap began to close the open menu, this call turns it to opening and the next one back to
  // closing, with no pause between them. Three switches from open must end at closed.
  hud::ChangeBottomOnOffBtnState();
  hud::ChangeBottomOnOffBtnState();
  Settle();
  EXPECT_TRUE(Shows("wheel"));
  // A fade that was broken off must still finish at full opacity; a wheel stuck halfway would pass
  // the check for being shown.
  EXPECT_EQ(FindNode("slot_skill_wheel")->Opacity(), 255);
}

// The menu lies over the skill wheel, so whatever was picked from it sends it away once closed.
TEST_F(HudTest, TheMenuFoldsAwayWhenTheWindowPickedFromItCloses) {
  // Lives outside the click handler, so the alert's token is not lost as soon as the handler
  // returns.
  Token question;
  plugged_ += Hud::OverrideIcon({.name = MainuiIconName::Guild, .on_click = [&] {
                                   question = Alert::Ask({.text = "Join a guild?"});
                                 }});
  plugged_ += Hud::AddPart<Label>({.slot = HudSlot::kSkillWheel}, "wheel");
  Enter();
  Tap("btn_bottom_state");
  Settle();
  Tap("btn_guild");
  Settle();
  ASSERT_TRUE(IsShown("Alert"));
  // The wheel stays away while the alert is up; it is the closing of the alert that folds the menu
  // and brings the wheel back.
  EXPECT_FALSE(Shows("wheel"));
  Tap("Alert/btn_ok");
  Settle();
  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_TRUE(Shows("wheel"));
  EXPECT_FALSE(IsShown("btn_guild"));

  // A window that the menu did not open leaves it as it stands.
  Tap("btn_bottom_state");
  Settle();
  // Asked by the test itself while the menu is open, so no menu icon led to it and its closing
  // must not fold the menu.
  question = Alert::Ask({.text = "Something else"});
  Settle();
  Tap("Alert/btn_ok");
  Settle();
  EXPECT_TRUE(IsShown("btn_guild"));
}

// From the open world and from another dungeon alike; a folded menu is not opened by it.
TEST_F(HudTest, EnteringADungeonFoldsTheMenu) {
  plugged_ += Hud::AddPart<Label>({.slot = HudSlot::kSkillWheel}, "wheel");
  Enter();
  Tap("btn_bottom_state");
  Settle();
  ASSERT_TRUE(hud::IsMenuOpen());
  // SceneOfType runs before Enter, as its result is the argument, so the new type is on file when
  // the scene is entered.
  Enter(SceneOfType(SceneType::COPPER_FB));
  EXPECT_FALSE(hud::IsMenuOpen());
  EXPECT_TRUE(Shows("wheel"));

  Tap("btn_bottom_state");
  Settle();
  ASSERT_TRUE(hud::IsMenuOpen());
  // Both dungeons are scene 801 with its type rewritten, so this goes from one dungeon straight
  // into another with the menu open.
  Enter(SceneOfType(SceneType::PET_FB));
  EXPECT_FALSE(hud::IsMenuOpen());
  // Here the menu is already folded. An entry that switched the menu over instead of closing it
  // would pass the two cases above and fail this one.
  Enter(SceneOfType(SceneType::COPPER_FB));
  EXPECT_FALSE(hud::IsMenuOpen());
}

// A figure tapped in the world becomes the target and folds the menu away; a tap on the ground
// leaves the menu as it stands.
TEST_F(HudTest, TappingAFigureFoldsTheMenuAndTargetsIt) {
  Enter();
  // The monster stands four tiles to one side of the meadow's tile, and the ground tapped below is
  // two tiles to the other side, so six tiles lie between them.
  Push(MonsterAt(7, {kMeadow.x - 4, kMeadow.y + 3}));
  Settle();
  Tap("btn_bottom_state");
  Settle();
  GetDriver().Tap(ScreenPointOf({kMeadow.x + 2, kMeadow.y + 3}));
  Settle();
  ASSERT_TRUE(hud::IsMenuOpen());
  const SceneObj& monster = *GetScene().GetObjectByObjId(7);
  const Vec2 body = monster.GetRealPos() + Vec2{0, 20};
  // Makes sure that the point, 20 above the figure's position, really hits the figure. Otherwise a
  // miss would look like a menu that fails to fold.
  ASSERT_TRUE(monster.IsClick(body));
  const GameScene& world = HandleRenderUnit().GetCoreScene();
  GetDriver().Tap(world.WorldToScreen(body));
  Settle();
  EXPECT_FALSE(hud::IsMenuOpen());
  EXPECT_EQ(MainuiData::GetTargetObjId(), 7);
}

// The menu that the player opened is theirs, as a window is: a quest's dialogue waits for it.
TEST_F(HudTest, WhatTheGameBringsUpWaitsForTheMenuThatThePlayerOpened) {
  constexpr int kHuntress = 10201;
  constexpr TilePos kByTheHuntress{31, 67};  // A dialogue with one far away closes at once.
  plugged_ += Hud::OverrideIcon({.name = MainuiIconName::Guild, .on_click = [] {}});
  // Goes in by EnterScene and hud::Open rather than Enter, because the hero has to start at a tile
  // of the test's choosing.
  EnterScene(kField, kByTheHuntress);
  hud::Open();
  Push(SCTaskListAck{});
  Settle();
  Tap("btn_bottom_state");
  Settle();
  NpcDialog::Instance().TalkTo(kHuntress);
  Settle();
  // The dialogue is held back and not dropped: closing the menu must bring it up without a second
  // TalkTo.
  EXPECT_FALSE(IsShown("NpcDialog"));
  Tap("btn_bottom_state");
  Settle();
  EXPECT_TRUE(IsShown("NpcDialog"));
}

// An icon that comes and goes never sends those that stay to another row, whatever its order.
TEST_F(HudTest, TopIconsThatStayKeepTheirRowsWhenOthersComeAndGo) {
  constexpr float kSameRow = 20;  // The rows shrink a little when there are more.
  bool shown = false;
  const auto add = [&](std::string name, int order, bool comes_and_goes) {
    // An icon that stays gets no shown_if, while the other reads the test's flag by reference, so
    // changing shown and calling Refresh is enough to make it come or go.
    plugged_ += Hud::AddIcon(
        {.name = std::move(name),
         .area = HudIconArea::kTop,
         .order = order,
         .picture = "res/xui/mainui/btn_boss.png",
         .on_click = [] {},
         .shown_if = comes_and_goes ? std::function<bool()>([&] { return shown; }) : nullptr});
  };
  // Its order of -100 comes before the staying icons, which run from -99 to -88. If order alone
  // set the places, its arrival would push all twelve along by one and send some to another row.
  add("passing", -100, true);
  for (int k = 0; k < 12; ++k) add(Format("staying_%d", k), -99 + k, false);
  Enter();
  // Taken while the passing icon is hidden; these heights are what both rounds below are compared
  // with.
  std::vector<float> rows;
  for (int k = 0; k < 12; ++k) rows.push_back(PlaceOf(Format("staying_%d", k)).y);
  EXPECT_FALSE(IsShown("passing"));
  // One round with the icon arriving and one with it leaving, since either could move the others.
  for (const bool passing : {true, false}) {
    shown = passing;
    Hud::Refresh();
    Settle();
    EXPECT_EQ(IsShown("passing"), passing);
    for (int k = 0; k < 12; ++k) {
      EXPECT_NEAR(PlaceOf(Format("staying_%d", k)).y, rows[k], kSameRow) << k << " " << passing;
    }
  }
}

// A claim that empties an icon leaves its place empty while the finger is busy, so that the next
// tap, aimed there, opens nothing rather than its neighbour; the row closes up once it has rested.
TEST_F(HudTest, AnIconThatATapEmptiesLeavesItsPlaceUntilTheFingerRests) {
  bool claimable = true;
  int neighbour_taps = 0;
  const auto add = [&](std::string name, int order, std::function<void()> on_click,
                       std::function<bool()> shown_if) {
    plugged_ += Hud::AddIcon({.name = std::move(name),
                              .area = HudIconArea::kTop,
                              .order = order,
                              .picture = "res/xui/mainui/btn_boss.png",
                              .on_click = std::move(on_click),
                              .shown_if = std::move(shown_if)});
  };
  // Both come and go, so they stand side by side after the icons that stay.
  add(
      "reward", -1000,
      [&] {
        // The click makes its own icon ineligible and refreshes at once, so the icon disappears
        // while its tap is still being handled.
        claimable = false;
        Hud::Refresh();
      },
      [&] { return claimable; });
  add(
      "neighbour", -999, [&] { ++neighbour_taps; }, [] { return true; });
  Enter();
  // Both places are read before the tap; afterwards the reward is hidden and the neighbour may
  // move.
  const Vec2 reward = PlaceOf("reward");
  const Vec2 neighbour = PlaceOf("neighbour");

  Tap("reward");
  Settle();
  EXPECT_FALSE(IsShown("reward"));
  EXPECT_EQ(PlaceOf("neighbour"), neighbour);
  // Taps the bare point on the screen where the reward stood. If the neighbour had slid in there
  // already, this tap would be counted as its own.
  GetDriver().Tap(reward);
  EXPECT_EQ(neighbour_taps, 0);

  // The wait is counted from the latest tap, the one that hit the empty place. After it the
  // neighbour takes the reward's place, give or take 2.
  Wait(MainUiIconbar::kSettleSeconds);
  Settle();
  EXPECT_LT(Distance(PlaceOf("neighbour"), reward), 2);
}

// The HUD's panels are see-through, so a name in the scene passes under each of them rather than
// showing faintly through, and shows again in the open.
TEST_F(HudTest, NamesInTheScenePassUnderThePanels) {
  plugged_ += Hud::AddPart<Label>({.slot = HudSlot::kTaskFollow}, "my tasks");
  Enter();
  Push(PlayerAt(2, kMeadow));
  // Opens the menu so that its tray is on the screen as one of the panels tried below.
  Tap("btn_bottom_state");
  Settle();
  SceneObj* other = GetScene().GetAllObjByObjId(2);
  ASSERT_NE(other, nullptr);
  const NameBoard* board = other->GetNameBoard();
  ASSERT_TRUE(board != nullptr && !board->Children().empty());
  const GameScene& world = HandleRenderUnit().GetCoreScene();
  // Moves the figure until its name is centred on the given screen point, then asks whether the
  // board counts as covered. The distance from feet to name is measured anew each time: with the
  // name 100 above the feet and a target of (500, 400), the feet go to (500, 300).
  const auto covered_at = [&](Vec2 screen) {
    const Vec2 lift = board->Children().front()->BoundsOnScreen().Center() -
                      world.WorldToScreen(other->GetRealPos());
    other->SetRealPos(world.ScreenToWorld(screen - lift));
    return board->IsUnderCover();
  };
  // Shows first that the answer can be no, in open ground 120 above the middle of the screen.
  EXPECT_FALSE(covered_at(HandleRenderUnit().GetSize().Center() + Vec2{0, 120}));
  for (const char* panel :
       {"joystick", "layout_head", "layout_map", "\"my tasks\"", "img_menu_tray"}) {
    EXPECT_TRUE(covered_at(PlaceOf(panel))) << panel;
  }
  Tap("btn_bottom_state");
  Settle();
  // With the menu closed again, the point 300 to the left of its button is open ground; a cover
  // left behind by the tray would still hide the name here.
  EXPECT_FALSE(covered_at(PlaceOf("btn_bottom_state") + Vec2{-300, 0}));
}

// An icon over a board's upper line leaves the name below it drawn: the hero, whom the camera
// keeps in the middle, has his guild line under the top icons and his name in the open.
TEST_F(HudTest, AnIconOverANamesUpperLineLeavesTheNameDrawn) {
  plugged_ += Hud::AddIcon({.name = "btn_cover_test",
                            .area = HudIconArea::kTop,
                            .picture = "res/xui/mainui/btn_boss.png",
                            .on_click = [] {}});
  Enter();
  Push(PlayerAt(2, kMeadow));
  Settle();
  SceneObj* other = GetScene().GetAllObjByObjId(2);
  ASSERT_NE(other, nullptr);
  NameBoard* board = other->GetNameBoard();
  ASSERT_NE(board, nullptr);
  board->SetUpperLine({{"[Guild] Post", kWhite}});
  // The name is the first child and the upper line the last; the two references below depend on
  // that order and on there being just two.
  ASSERT_EQ(board->Children().size(), 2U);
  const Node& name = *board->Children().front();
  const Node& upper = *board->Children().back();

  // The upper line's middle on the icon's edge that faces the middle of the screen.
  const Rect icon = FindNode("btn_cover_test")->BoundsOnScreen();
  const float middle = HandleRenderUnit().GetSize().Center().y;
  // Takes whichever horizontal edge of the icon lies nearer the middle. For an icon from 650 to
  // 720 on a screen 768 high, the distances from 384 are 266 and 336, so the edge is 650, its
  // lower one.
  const float edge =
      std::abs(icon.y - middle) < std::abs(icon.Top() - middle) ? icon.y : icon.Top();
  const GameScene& world = HandleRenderUnit().GetCoreScene();
  const Vec2 lift = upper.BoundsOnScreen().Center() - world.WorldToScreen(other->GetRealPos());
  // Places the figure so that the upper line is centred on that edge: half of the line lies behind
  // the icon and the name under it stays clear.
  other->SetRealPos(world.ScreenToWorld(Vec2{icon.Center().x, edge} - lift));
  // The board as a whole counts as covered as soon as one line is, while the name's own rectangle
  // is free. Both must hold, or the picture check below would prove nothing.
  ASSERT_TRUE(board->IsUnderCover());
  ASSERT_FALSE(ScreenCovers::Instance().Covers(name.BoundsOnScreen()));

  // What the board adds to the screen, line by line.
  Stage& stage = Stage::Instance();
  // Two shots of the same moment, with the board and without it, differ only where the board was
  // drawn.
  const Bitmap with = stage.Screenshot();
  board->SetVisible(false);
  const Bitmap without = stage.Screenshot();
  board->SetVisible(true);
  // Counts the pixels that differ within an area. Nodes are measured in stage units and the shots
  // in pixels, hence the factor of the density.
  const auto changes = [&](const Rect& area) {
    int changed = 0;
    const float density = stage.Density();
    for (int y = FloorToInt(area.y * density); y < FloorToInt(area.Top() * density); ++y) {
      for (int x = FloorToInt(area.x * density); x < FloorToInt(area.Right() * density); ++x) {
        // Stage heights grow upwards while the bitmap's rows run down from the top, so y = 0 is
        // read from row height - 1.
        const int row = with.height - 1 - y;
        if (with.At(x, row) != without.At(x, row)) ++changed;
      }
    }
    return changed;
  };
  EXPECT_GT(changes(name.BoundsOnScreen()), 0) << "the name in the open is drawn";
  // Looks only at the part of the upper line that lies within the icon; the half that sticks out
  // is left unjudged.
  EXPECT_EQ(changes(upper.BoundsOnScreen().Intersection(icon)), 0) << "the covered line is not";
}

TEST_F(HudTest, AScenesPanelReplacesTheTaskPanelAndBothSlideAway) {
  plugged_ += Hud::AddPart<Label>({.slot = HudSlot::kTaskFollow}, "my tasks");
  Enter();
  // Held apart from plugged_, because the scene's panel must go in mid-test to show that the task
  // panel returns by itself.
  Token dungeon = Hud::AddPart<Label>({.slot = HudSlot::kSceneFollow}, "my waves");
  Settle();
  EXPECT_TRUE(Shows("my waves"));
  EXPECT_FALSE(Shows("my tasks"));
  dungeon.Reset();
  Settle();
  EXPECT_TRUE(Shows("my tasks"));

  Tap("btn_follow_fold");
  Settle();
  EXPECT_TRUE(MainuiData::Instance().task_info.is_hiding);
  // The right edge at or beyond 0 means that the whole panel has slid off the left side of the
  // screen, not merely part of it.
  EXPECT_LE(FindNode("slot_task_follow")->BoundsOnScreen().Right(), 0);
  Tap("btn_follow_fold");
}

TEST_F(HudTest, AScenesPanelThatFoldsItselfTakesTheFoldTabsPlace) {
  plugged_ += Hud::AddPart<Label>({.slot = HudSlot::kTaskFollow}, "my tasks");
  Enter();
  Tap("btn_follow_fold");
  Settle();
  ASSERT_TRUE(MainuiData::Instance().task_info.is_hiding);

  // Folded away in the world, the area comes back for a panel that folds by its own buttons.
  Token crystal =
      Hud::AddPart<Label>({.slot = HudSlot::kSceneFollow, .folds_itself = true}, "my gathers");
  Settle();
  EXPECT_FALSE(MainuiData::Instance().task_info.is_hiding);
  // A left edge at 0 shows that the area has slid fully back in, without anyone tapping the fold
  // tab.
  EXPECT_FLOAT_EQ(FindNode("slot_scene_follow")->BoundsOnScreen().x, 0);
  EXPECT_TRUE(Shows("my gathers"));
  EXPECT_FALSE(IsShown("btn_follow_fold"));

  // Folded by its own button, it still keeps the task panel and the tab away.
  hud::GetPart<Label>()->SetVisible(false);
  Hud::Refresh();
  Settle();
  // The scene's panel holds the area through its token and not through being visible, so hiding it
  // must not let the task panel in.
  EXPECT_FALSE(Shows("my tasks"));
  EXPECT_FALSE(IsShown("btn_follow_fold"));

  crystal.Reset();
  Settle();
  EXPECT_TRUE(Shows("my tasks"));
  EXPECT_TRUE(IsShown("btn_follow_fold"));
}

TEST_F(HudTest, AFeaturesPanelStandsWhereItSaysOrInTheFollowSlotUntilItsTokenEnds) {
  plugged_ += Hud::AddPart<Label>({.slot = HudSlot::kTaskFollow}, "my tasks");
  Enter();
  // AddPanel gives back both the layout to fill and the token that keeps it up. With the anchor at
  // {0, 0} the position is that of the panel's corner, as the next check reads it.
  HudPanel layer = Hud::AddPanel(
      {.name = "test_layer", .size = {100, 50}, .position = {300, 200}, .anchor = {0, 0}});
  ASSERT_NE(layer.layout, nullptr);
  EXPECT_EQ(FindNode("test_layer")->BoundsOnScreen().Corner(), (Vec2{300, 200}));
  // A panel that follows gives no position; it goes into the scene's follow slot and so displaces
  // the task panel as any part there does.
  HudPanel follow = Hud::AddPanel({.name = "test_follow", .size = {280, 300}, .follows = true});
  ASSERT_NE(follow.layout, nullptr);
  Settle();
  EXPECT_TRUE(IsShown("slot_scene_follow/test_follow"));
  EXPECT_FALSE(Shows("my tasks")) << "the task panel gives way";

  layer.token.Reset();
  follow.token.Reset();
  Settle();
  // Ending the token removes the node itself, so the lookup gives null rather than a hidden panel.
  EXPECT_EQ(FindNode("test_layer"), nullptr);
  EXPECT_EQ(FindNode("test_follow"), nullptr);
  EXPECT_TRUE(Shows("my tasks"));
}

TEST_F(HudTest, ADuelClearsTheScreenAndTheWorldBringsItBack) {
  const int arena = SceneOfType(SceneType::Field1v1);
  Enter();
  // Enters without hud::Open, so the HUD that is already up must strip itself when the scene
  // changes.
  EnterScene(arena, {20, 20});
  Settle();
  for (const char* node : {"layout_head", "layout_map", "btn_buffs", "slot_target", "btn_guaji"}) {
    EXPECT_FALSE(IsShown(node)) << node;
  }
  EXPECT_TRUE(IsShown("layout_status"));
  Enter();
  for (const char* node : {"layout_head", "layout_map", "btn_buffs", "slot_target", "btn_guaji"}) {
    EXPECT_TRUE(IsShown(node)) << node;
  }
}

// A duel takes the heads and the parts away, a cross server the third row and the right buttons,
// and a hidden bottom row the notice, the wheel and the small parts.
TEST_F(HudTest, TheSceneDecidesWhatTheHudMayShow) {
  using D = MainuiData;
  // Gathers the ten answers that a duel switches together. It asks again at each call, so the same
  // lambda serves before and after the change of scene.
  const auto duel_rules = [] {
    return std::array{D::CanShowMainRoleHead(), D::CanShowTargetHead(), D::CanShowIconbarTop1(),
                      D::CanShowIconbarTop2(),  D::CanShowbtnleft(),    D::CanShowPartsTopLeft(),
                      D::CanShowPartsMap(),     D::CanShowPartsTop(),   D::CanShowIconbarTop3(),
                      D::CanShowRightBtn()};
  };
  Enter();
  EXPECT_THAT(duel_rules(), testing::Each(true));
  // This rule runs the other way: the top bar may not be moved in the open world, but may in a
  // duel.
  EXPECT_FALSE(D::CanMoveMainuiTopBar());
  EXPECT_TRUE(D::CanShowNotice() && D::CanShowSkillBar() && D::CanShowSmallParts());
  EnterScene(SceneOfType(SceneType::Field1v1), {20, 20});
  EXPECT_THAT(duel_rules(), testing::Each(false));
  EXPECT_TRUE(D::CanMoveMainuiTopBar() && D::CanAlwaysShowFBBtn());

  Enter();
  // The flag is set by hand, with no cross server entered, and set back afterwards so that the
  // following checks see one change at a time.
  GLOBAL_CONFIG().is_on_cross_server = true;
  EXPECT_FALSE(D::CanShowIconbarTop3() || D::CanShowRightBtn());
  EXPECT_TRUE(D::CanShowIconbarTop2() && D::CanShowPartsTop());
  GLOBAL_CONFIG().is_on_cross_server = false;
  D::Instance().is_mianui_bottom_btn = false;
  EXPECT_FALSE(D::CanShowNotice() || D::CanShowSkillBar() || D::CanShowSmallParts());
  D::Instance().is_mianui_bottom_btn = true;

  struct Ground {
    int id;
    SceneKind kind;
    bool is;
  };
  // Pins both ends of each range of ids: the treasure realm takes in 9000 and 9009 but not 9010,
  // and the boss home 300 and 309 but not 310.
  const Ground kGrounds[] = {
      {9000, SceneKind::kTreasureRealm, true},  {9009, SceneKind::kTreasureRealm, true},
      {9010, SceneKind::kTreasureRealm, false}, {300, SceneKind::kBossHome, true},
      {309, SceneKind::kBossHome, true},        {310, SceneKind::kBossHome, false}};
  for (const Ground& ground : kGrounds)
    EXPECT_EQ(SceneKinds::Is(ground.kind, ground.id), ground.is);
}

// The lists that name activity types keep every run and its mark.
TEST(MainuiTablesTest, TheActivityListsHoldTheirTypesAndMarks) {
  using namespace MainuiTables;
  int hideable = 0;
  // Both ends of a run belong to it, hence the 1: a run from 5 to 7 holds three types.
  for (const ActTypeRun& run : CanHideActTypeList) hideable += run.last - run.first + 1;
  EXPECT_EQ(hideable, 66);
  // Types that carry a mark stand beside near neighbours that must have none, so a run that is one
  // too long or too short shows up. An empty optional means that the type is not in the list.
  const std::pair<int, std::optional<int>> kMarks[] = {
      {2048, 1}, {2052, {}}, {2187, 1}, {2188, {}}, {10010, 1}, {10014, 2}, {10015, {}}};
  for (const auto& [type, mark] : kMarks) EXPECT_EQ(MarkOf(CanHideActTypeList, type), mark) << type;
  for (const int type : {1, 7, 34, 3073, 3088, 3091})
    EXPECT_TRUE(MarkOf(DailyActivityType, type).has_value()) << type;
  for (const int type : {2, 8, 35, 3089})
    EXPECT_FALSE(MarkOf(DailyActivityType, type).has_value()) << type;
  EXPECT_EQ(GivingShowCfgList[0].w_pos[3], Vec2(75, 40));
}

TEST_F(HudTest, TheLeaveIconCountsDownOnlyWhileItsDungeonLasts) {
  plugged_ += Hud::OverrideIcon(
      {.name = MainuiIconName::OutFb, .area = HudIconArea::kDungeon, .on_click = [] {}});
  Enter();
  EXPECT_FALSE(IsShown("btn_outfb"));
  // The icon names come in one string, parted by '#'.
  HudLink::Instance().set_dungeon_icons("btn_outfb#btn_fbdesc");
  HudLink::Instance().set_dungeon_end_time(TimeCtrl::GetServerTime() + 3725.9);
  EXPECT_EQ(TextOf("btn_outfb"), "") << "the line is drawn from the count's first tick";
  // After half a second 3725.4 seconds remain. The fraction is dropped and 3725 is 62 minutes and
  // 5 seconds; the minutes run past 59 instead of turning into hours. Starting from .9 keeps the
  // reading away from the edge of a second.
  Wait(0.5);
  EXPECT_EQ(TextOf("btn_outfb"), "62:05");
  // In all 10.7 seconds have gone, which leaves 3715.2, or 61:55.
  Wait(10.2);
  EXPECT_EQ(TextOf("btn_outfb"), "61:55");
  // A new end while the count runs shows what the running count has left until the new one ticks.
  HudLink::Instance().set_dungeon_end_time(TimeCtrl::GetServerTime() + 59.9);
  EXPECT_EQ(TextOf("btn_outfb"), "61:55");
  // The new count has now ticked with 59.4 seconds left, so the line reads 00:59.
  Wait(0.5);
  EXPECT_EQ(TextOf("btn_outfb"), "00:59");
  hud::CreateFbIconByList("");
  EXPECT_FALSE(IsShown("btn_fbdesc"));
  // Naming the icon again brings it back without its count: a second later, time enough for a
  // tick, its line is still empty.
  hud::CreateFbIconByList("btn_outfb");
  Wait(1);
  EXPECT_EQ(TextOf("btn_outfb"), "");
}

TEST_F(HudTest, ScenesThatAFeatureFilesAsBossGroundsFollowTheirRules) {
  constexpr int kTown = 101;
  plugged_ += Hud::OverrideIcon(
      {.name = MainuiIconName::OutFb, .area = HudIconArea::kDungeon, .on_click = [] {}});
  // Filed under a token of its own, since the field must stop being a boss ground halfway through
  // the test.
  Token mentor_bosses = SceneKinds::File(SceneKind::kMentorBoss, {kField});
  plugged_ += SceneKinds::File(SceneKind::kWorldBoss, {kTown});
  Enter();
  EXPECT_TRUE(IsShown("btn_outfb"));
  EXPECT_TRUE(MainuiData::IsInShituBossScene());
  EXPECT_TRUE(MainuiData::CanShowIconbarFb());
  EXPECT_FALSE(MainuiData::CanShowIconbarTop2Icon());
  EXPECT_TRUE(BaseSceneLogic::GetIsInForbidFlyScene());
  // Anyone may fly straight to a world boss, and only there.
  EXPECT_TRUE(MainuiData::IsInWorldBossScene(kTown));
  EXPECT_TRUE(BaseSceneLogic::GetIsHasPowerDeirectToPos(kTown).right);
  EXPECT_FALSE(BaseSceneLogic::GetIsHasPowerDeirectToPos(kField).right);

  mentor_bosses.Reset();
  // Leaves the field and comes back, so that the entry is judged by the rules that hold now that
  // the filing has ended.
  Enter(kTown);
  Enter();
  EXPECT_FALSE(IsShown("btn_outfb"));
  EXPECT_FALSE(MainuiData::IsInShituBossScene());
  EXPECT_FALSE(MainuiData::CanShowIconbarFb());
  EXPECT_TRUE(MainuiData::CanShowIconbarTop2Icon());
  EXPECT_FALSE(BaseSceneLogic::GetIsInForbidFlyScene());
}

// The window grows from 1334 to 1734. What hangs on the left edge must stay put, what hangs on the
// right must move by the whole 400, and the experience bar must span the new width.
TEST_F(HudTest, ItFollowsTheEdgesWhenTheWindowIsResized) {
  Enter();
  const Vec2 head = PlaceOf("btn_head");
  const std::vector<std::string> right{"layout_map", "btn_guaji", "btn_potion", "slot_skill_wheel"};
  std::vector<Vec2> before;
  for (const std::string& node : right) before.push_back(PlaceOf(node));
  Stage::Instance().Resize(1734, 768);
  Settle();
  EXPECT_EQ(PlaceOf("btn_head"), head);
  for (size_t i = 0; i < right.size(); ++i) {
    EXPECT_EQ(PlaceOf(right[i]), before[i] + Vec2(400, 0)) << right[i];
  }
  EXPECT_EQ(FindNode("ph_exp")->Children()[0]->BoundsOnScreen().width, 1734);
  EXPECT_FALSE(IsShown("img_peak"));
}

TEST_F(HudTest, ATipStandsWhileItsTokenLivesAndTheTipsOfATypeAreBoundedAndReused) {
  Token early = Hud::AddTip({.type = MAINUI_TIP_TYPE::GUILD});
  Enter();
  EXPECT_TRUE(IsShown("tip_7")) << "a tip added before the HUD was up";
  early.Reset();
  EXPECT_FALSE(IsShown("tip_7"));

  // Each tip's token is kept under the number of its sender, so that a tip can end itself by
  // erasing its own entry.
  std::map<int, Token> tips;
  std::vector<int> taps;
  const auto invite = [&](int who) {
    Token tip = Hud::AddTip({.type = MAINUI_TIP_TYPE::YUAN, .most = 3, .on_click = [&, who] {
                               taps.push_back(who);
                               tips.erase(who);
                             }});
    // A refused tip comes back inactive and is not stored, so the size of the map tells how many
    // were accepted: three of the four.
    if (tip.Active()) tips[who] = std::move(tip);
  };
  for (const int who : {1, 2, 3, 4}) invite(who);
  EXPECT_EQ(tips.size(), 3U) << "the fourth is refused";
  // These pointers are compared again after a tip has ended. That works because its icon is hidden
  // and kept for the next tip rather than destroyed.
  const std::vector<MainUiIcon*> icons = hud::GetTipIconList(MAINUI_TIP_TYPE::YUAN);
  ASSERT_EQ(icons.size(), 3U);
  const Vec2 second_place = icons[1]->Position();

  // Clicks the icon of sender 2, whose handler erases the token that keeps the tip alive while the
  // click is still running.
  icons[1]->Click();
  EXPECT_EQ(taps, std::vector<int>{2});
  EXPECT_FALSE(icons[1]->IsVisible()) << "its token ended in the tap";
  // The gap stays open, so the icons beside it do not slip under the player's finger.
  EXPECT_EQ(icons[2]->Position(), second_place);
  // The type already has its three icons, one of them hidden, so the newcomer takes the hidden one
  // and its place in the middle.
  invite(5);
  EXPECT_EQ(hud::GetTipIconList(MAINUI_TIP_TYPE::YUAN), icons) << "the hidden one serves";
  EXPECT_EQ(icons[1]->Position(), second_place);
  EXPECT_GT(icons[2]->Position().x, second_place.x);

  GLOBAL_CONFIG().is_on_cross_server = true;
  Tap("tip_5");
  // On a cross server a tap on a tip does nothing; the list still holds just the 2 from before.
  EXPECT_EQ(taps, std::vector<int>{2});
  tips.clear();
  EXPECT_FALSE(IsShown("tip_5"));

  // Below its bound a type takes a fresh icon at the row's end, and leaves its hidden one hidden.
  GLOBAL_CONFIG().is_on_cross_server = false;
  Token blessing = Hud::AddTip({.type = MAINUI_TIP_TYPE::YUNSHI, .most = 3});
  const Token bag = Hud::AddTip({.type = MAINUI_TIP_TYPE::CLEAR_BAG});
  blessing.Reset();
  // The type has one hidden icon and a bound of three, so a second icon is made. It lands beyond
  // the bag's tip, which was added in between, and so proves that it went to the end of the row.
  const Token another = Hud::AddTip({.type = MAINUI_TIP_TYPE::YUNSHI, .most = 3});
  const std::vector<MainUiIcon*> blessings = hud::GetTipIconList(MAINUI_TIP_TYPE::YUNSHI);
  ASSERT_EQ(blessings.size(), 2U);
  EXPECT_FALSE(blessings[0]->IsVisible());
  EXPECT_TRUE(blessings[1]->IsVisible());
  EXPECT_GT(blessings[1]->Position().x, hud::GetTipIcon(MAINUI_TIP_TYPE::CLEAR_BAG)->Position().x);
  SaveShot("hud_tip_row");
}

TEST_F(HudTest, TheVoiceButtonRecordsWhenHeldAndSwitchesChannelWhenTapped) {
  std::vector<VoiceChannel> started;
  std::vector<bool> finished;
  // Stands in for the recorder: the channels are written down and nothing is recorded. The
  // override below does the same for the end of a message.
  plugged_ += Hud::Instance().start_voice.Override([&](VoiceChannel on) { started.push_back(on); });
  plugged_ += Hud::Instance().finish_voice.Override([&](bool send) { finished.push_back(send); });
  plugged_ += PartySeams::Instance().team_index.Override([] { return 1; });
  Enter();
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 7);
  // A tap moves on to the next channel and a hold records on the current one. Starting from the
  // world, the first tap gives the team and the second the guild.
  Play("tap btn_record\nhold btn_record 0.7\ntap btn_record\nhold btn_record 0.7");
  // Two more taps pass the world and reach the team again; the change in the team then puts the
  // choice back to the world, where the last hold records.
  Play("tap btn_record\ntap btn_record");
  hud::OnTeamInfoChange();
  Play("hold btn_record 0.7");
  EXPECT_EQ(started,
            (std::vector{VoiceChannel::kTeam, VoiceChannel::kGuild, VoiceChannel::kWorld}));
  EXPECT_EQ(finished, (std::vector{true, true, true}));

  const Vec2 button = PlaceOf("btn_record");
  // Dragging the finger away starts no new recording, yet finish_voice is called, this time with
  // send false.
  Play(Format("drag %d %d %d 400 1", button.x, button.y, button.x));
  EXPECT_EQ(started.size(), 3U);
  EXPECT_FALSE(finished.back());

  // The button swells while a finger holds it, and settles when it lifts.
  float held_scale = 0;
  // Play does not return until the finger has lifted, so a timer looks at the button 0.3 seconds
  // into the hold of 0.7.
  auto probe = GlobalTimerQuest::AddDelayTimer(
      [&held_scale] { held_scale = FindNode("btn_record")->Scale().x; }, 0.3);
  Play("hold btn_record 0.7");
  EXPECT_FLOAT_EQ(held_scale, 1.1F);
  EXPECT_FLOAT_EQ(FindNode("btn_record")->Scale().x, 1);
}

TEST_F(HudTest, AVoiceTapSaysWhereTheNextMessageGoesOrWhyItStaysInTheWorld) {
  plugged_ += Hud::Instance().start_voice.Override([](VoiceChannel) {});
  Enter();
  Tap("btn_record");
  EXPECT_TRUE(Shows("join a team or a guild"));
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 7);
  // Gives the first message time to go, so that the check below can tell that the new tap did not
  // bring it up again.
  Wait(3);
  Tap("btn_record");
  EXPECT_TRUE(Shows("Voice messages now go to your guild."));
  EXPECT_FALSE(Shows("join a team or a guild"));
}

// However wide the window and however full the top rows, the hero and the monster he fights stand
// in the ground that the HUD leaves free, at the map's edges too. At the top of a map the hero
// walks up under the rows: they fold away while he stands there, unless the player opens them
// again, and come back once he walks down.
TEST_F(HudTest, TheHeroAndHisTargetFightInTheClearAtEveryWidth) {
  constexpr int kTopIcons = 34;  // As many as a veteran has, filling three rows.
  // From the feet: the figure, its name over it and the numbers that rise from its blows.
  constexpr float kNumbersTop = 202;
  // Reaches this far to either side of the feet, so the area watched is twice as wide.
  constexpr float kNumbersReach = 80;
  for (int k = 0; k < kTopIcons; ++k) {
    plugged_ += Hud::AddIcon({.name = Format("crowd_%d", k),
                              .area = HudIconArea::kTop,
                              .order = k,
                              .picture = "res/xui/mainui/btn_boss.png",
                              .on_click = [] {}});
  }
  const GameScene& world = HandleRenderUnit().GetCoreScene();
  // The area a fight needs on the screen: from 10 below the feet to 192 above them and 80 to each
  // side, widened by the lines of the name board, which may be longer than that.
  const auto fight_of = [&](const SceneObj& figure) {
    const Vec2 feet = world.WorldToScreen(figure.GetRealPos());
    Rect fight{feet.x - kNumbersReach, feet.y - 10, 2 * kNumbersReach, kNumbersTop};
    if (const NameBoard* board = figure.GetNameBoard()) {
      for (const auto& line : board->Children()) fight = fight.Union(line->BoundsOnScreen());
    }
    return fight;
  };
  const auto in_the_clear = [&](const SceneObj& figure) {
    return !ScreenCovers::Instance().Covers(fight_of(figure));
  };

  Enter();
  Push(MonsterAt(7, {kMeadow.x + 1, kMeadow.y + 1}));
  auto* monster = static_cast<Monster*>(GetScene().GetObjectByObjId(7));
  ASSERT_NE(monster, nullptr);
  hud::SetTargetObj(monster);
  for (const float width : {1024.0F, 1334.0F, 1800.0F}) {
    Stage::Instance().Resize(width, 768);
    Settle();
    // The last icon must be up, or the hero would be in the clear merely because the rows had
    // folded or were not full.
    ASSERT_TRUE(IsShown(Format("crowd_%d", kTopIcons - 1))) << width;
    EXPECT_TRUE(in_the_clear(Hero())) << width;
    EXPECT_TRUE(in_the_clear(*monster)) << width;
  }

  // High enough on the map that the camera can no longer keep the hero in the middle of the
  // screen, so he comes up beneath the top rows.
  constexpr TilePos kTopEdge{90, 131};
  EnterScene(kField, kTopEdge);
  Settle();
  EXPECT_FALSE(IsShown("crowd_0"));
  EXPECT_TRUE(in_the_clear(Hero()));
  Tap("btn_top_fold");
  Settle();
  EXPECT_TRUE(IsShown("crowd_0")) << "the player's word wins";
  EnterScene(kField, kMeadow);
  Settle();
  EXPECT_TRUE(IsShown("crowd_0"));
  // The player's choice to open the rows held for that one stay at the top; going down ended it,
  // and the next time up they fold again.
  EnterScene(kField, kTopEdge);
  Settle();
  EXPECT_FALSE(IsShown("crowd_0")) << "folded again on the next walk up";

  // By the side icons and the follow panels, which cannot fold away, the camera steps past the
  // map's edge rather than stop there with the hero under them.
  // The map's very corners too, on a phone's shorter screen as well.
  constexpr TilePos kEdges[] = {{176, 68}, {3, 131}, {3, 68}, {176, 131}, {90, 4},
                                {176, 4},  {179, 0}, {0, 0},  {179, 135}, {0, 135}};
  for (const Size screen : {Size{1024, 768}, Size{1334, 750}, Size{1800, 768}}) {
    Stage::Instance().Resize(screen.width, screen.height);
    for (const TilePos edge : kEdges) {
      // Ten tiles on each of three screens; a failure names the screen and the tile.
      EnterScene(kField, edge);
      Settle();
      EXPECT_TRUE(in_the_clear(Hero()))
          << screen.width << "x" << screen.height << " at " << edge.x << "," << edge.y;
    }
  }
}

// Between scenes the HUD is out of sight: the coming scene is never drawn under the last one's
// icons, quest panel and place name, neither under the loading screen nor as they fade out after
// it, and the new scene's HUD comes with it.
TEST_F(HudTest, UnderTheLoadingScreenNoHudShowsAndTheNextScenesComesWithIt) {
  Enter();
  ASSERT_TRUE(IsShown("slot_task_follow"));
  // Copied into a string of its own, as it is compared after the label has shown another scene's
  // name.
  const std::string field(TextOf("lbl_map_name"));
  // Sends the server's own message for a change of scene, so that the loading screen really runs.
  // It returns as soon as that screen closes, without settling, so the checks after it see the
  // first moment and not the end of a fade. A failed ASSERT in here leaves only the lambda.
  const auto go_to = [&](int scene_id) {
    Push(SCEnterScene{
        .scene_id = scene_id, .obj_id = kMainObjId, .pos_x = kMeadow.x, .pos_y = kMeadow.y});
    Step();
    ASSERT_TRUE(MapLoading::Instance().IsOpen());
    EXPECT_FALSE(IsShown("lbl_map_name"));
    ASSERT_TRUE(WaitFor([] { return !MapLoading::Instance().IsOpen(); }));
  };
  go_to(SceneOfType(SceneType::Field1v1));
  EXPECT_FALSE(IsShown("slot_task_follow")) << "gone at once, not fading out over the duel";
  go_to(kField);
  EXPECT_EQ(TextOf("lbl_map_name"), field);
  EXPECT_TRUE(IsShown("slot_task_follow"));
}

// The target's loss is heard through TARGET_CHANGE as a null, which the handler below writes down
// as 0.
TEST_F(HudTest, TheTargetIsDroppedWhenItDiesOrLeavesOrTheSceneChanges) {
  Enter();
  for (const int obj_id : {20, 21, 22, 23}) Push(MonsterAt(obj_id, {obj_id + 22, 32}));
  std::vector<int> heard;
  plugged_ += GlobalEventSystem::Bind(ObjectEventType::TARGET_CHANGE, [&](SceneObj* target) {
    heard.push_back(target ? target->GetObjId() : 0);
  });
  // Looks the monster up afresh by its id, since the test deletes some of them as it goes.
  const auto monster = [](int id) {
    return static_cast<Monster*>(GetScene().GetObjectByObjId(id));
  };

  hud::SetTargetObj(monster(20));
  // Deletes a monster that is not the target, which must neither drop the target nor send an
  // event: no extra 0 follows the 20.
  GetScene().DeleteObj(21);
  EXPECT_EQ(MainuiData::GetTargetObjId(), 20);
  monster(20)->DoDead();
  hud::SetTargetObj(monster(22));
  GetScene().DeleteObj(22);
  hud::SetTargetObj(monster(23));
  // The death of 20 and the removal of 22 each add a 0 before the next target is set; the target
  // 23 is left standing for the change of scene.
  EXPECT_EQ(heard, (std::vector{20, 0, 22, 0, 23}));
  EnterScene(101);
  EXPECT_EQ(heard.back(), 0);
  EXPECT_EQ(MainuiData::GetTargetObjId(), COMMON_CONSTS::INVALID_OBJID);
}

TEST_F(HudTest, TheAttackModeFollowsTheServerAndRespectsVetoes) {
  // The button wears the word picture of the confirmed mode, first in its face.
  const std::function<std::string(const Node&)> worn = [&worn](const Node& node) {
    // Searches depth first and stops at the first sprite that has a picture, so the word must come
    // before any other picture in the button.
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && !sprite->PicturePath().empty()) return sprite->PicturePath();
    for (const auto& child : node.Children()) {
      if (std::string path = worn(*child); !path.empty()) return path;
    }
    return std::string();
  };
  const auto mode_picture = [&worn] { return worn(*FindNode("btn_atk_mode")); };
  Enter();
  Push(PlayerAt(9, {42, 32}));
  // An ordinary scene offers no fourth row, hence the check that layout_mode_3 is gone. Choosing a
  // mode closes the list and sends the request, but does not yet change the button.
  Play("tap btn_atk_mode\ngone layout_mode_3\ntap layout_mode_2\ngone layout_modes");
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_ALL);
  // Another role's new mode must reach that role and leave the hero's button alone. The message
  // after it does name the hero, but as a refusal, so the mode in it must not be taken over
  // either.
  Push(SCSetAttackMode{.attack_mode = GameEnum::ATTACK_MODE_GUILD, .obj_id = 9});
  Push(SCSetAttackMode{
      .result = AttackModeRefusal::kFixedByScene, .attack_mode = 2, .obj_id = kMainObjId});
  EXPECT_EQ(GetScene().GetRoleByObjId(9)->GetVo().attack_mode, GameEnum::ATTACK_MODE_GUILD);
  EXPECT_EQ(mode_picture(), ResPath::GetMainui("atk_mode_0"));
  Push(SCSetAttackMode{.attack_mode = GameEnum::ATTACK_MODE_ALL, .obj_id = kMainObjId});
  EXPECT_EQ(mode_picture(), ResPath::GetMainui("atk_mode_2"));

  // A mode the server sets while the list is open moves the list's mark at once.
  Tap("btn_atk_mode");
  ASSERT_TRUE(IsShown("layout_modes"));
  EXPECT_TRUE(IsShown("img_chosen_2"));
  Push(SCSetAttackMode{.attack_mode = GameEnum::ATTACK_MODE_PEACE, .obj_id = kMainObjId});
  EXPECT_TRUE(IsShown("img_chosen_0"));
  EXPECT_FALSE(IsShown("img_chosen_2"));
  Play("tap 900 400\ngone layout_modes");

  Sent().Clear();
  // A veto answers with the words to show the player, and those words stop the request from being
  // sent.
  plugged_ += Hud::Instance().attack_mode_vetoes.Add([](int) { return "Not in the bath."; });
  hud::SendSetAttackMode(GameEnum::ATTACK_MODE_PEACE);
  EXPECT_EQ(Sent().Count<CSSetAttackMode>(), 0);
  EXPECT_TRUE(WaitFor([] { return Shows("Not in the bath."); }, 2));
  // The last argument forces the request past the veto, so the one message counted is this one.
  hud::SendSetAttackMode(GameEnum::ATTACK_MODE_PEACE, 0, true);
  EXPECT_EQ(Sent().Count<CSSetAttackMode>(), 1);
}

TEST_F(HudTest, TheAttackModeListKeepsTheRowsOfItsFirstOpening) {
  Enter(SceneOfType(SceneType::CROSS_LIEKUN));
  Play("tap btn_atk_mode\nuntil layout_mode_3");
  SaveShot("attack_modes");
  // The list of texts is not in the order of the modes: each row reads its own entry.
  EXPECT_EQ(TextOf("lbl_mode_0"), "Strike monsters only");
  EXPECT_EQ(TextOf("lbl_mode_1"), "Spare your team and guild");
  EXPECT_EQ(TextOf("lbl_mode_2"), "Strike anyone");
  EXPECT_EQ(TextOf("lbl_mode_3"), "Hunt for your guild");
  Play("tap 900 400\ngone layout_modes");
  Enter();
  // The field alone would offer three rows, yet the fourth is still there: the list was made at
  // its first opening in the other scene and is not made again.
  Play("tap btn_atk_mode\nuntil layout_mode_3");
}

TEST_F(HudTest, TheClientRefusesPeaceInTheVipLairAndAnyModeOnAnEscortUnlessForced) {
  Enter(SceneOfType(SceneType::VIP_BOSS));
  // Entering a scene may itself send an attack mode, so the log is emptied to count just the
  // requests made below.
  Sent().Clear();
  hud::SendSetAttackMode(GameEnum::ATTACK_MODE_PEACE);
  EXPECT_TRUE(WaitFor([] { return Shows("There is no peace in the VIP boss lair."); }, 2));
  hud::SendSetAttackMode(GameEnum::ATTACK_MODE_GUILD);
  EXPECT_EQ(Sent().Count<CSSetAttackMode>(), 1) << "only peace is refused there";

  Enter();
  Sent().Clear();  // Leaving the lair gives the role its mode back.
  // A task id other than 0 is what marks the hero as an escort.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::husong_taskid, 1);
  hud::SendSetAttackMode(GameEnum::ATTACK_MODE_ALL);
  EXPECT_TRUE(WaitFor([] { return Shows("You cannot do that while escorting."); }, 2));
  EXPECT_EQ(Sent().Count<CSSetAttackMode>(), 0);
  // Forced, the request goes out even on an escort, and the second argument travels along as
  // is_fanji.
  hud::SendSetAttackMode(GameEnum::ATTACK_MODE_ALL, 1, true);
  ASSERT_EQ(Sent().Count<CSSetAttackMode>(), 1);
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->is_fanji, 1);
}

TEST_F(HudTest, TheShieldingButtonCyclesFromAllShownToOthersHiddenToFriendsHidden) {
  Enter();
  const SettingData& settings = SettingData::Instance();
  // The two settings expected after each press. They are never on together, and the fourth step
  // repeats the first to show that the cycle closes.
  const struct {
    bool others, same_camp;
    std::string_view tip;
  } steps[] = {{true, false, "Other players are hidden."},
               {false, true, "Friendly players are hidden."},
               {false, false, "All players are shown."},
               {true, false, "Other players are hidden."}};
  for (const auto& step : steps) {
    MainuiCtrl::SetShielding();
    EXPECT_EQ(settings.IsOn(SETTING_TYPE::SHIELD_OTHERS), step.others) << step.tip;
    EXPECT_EQ(settings.IsOn(SETTING_TYPE::SHIELD_SAME_CAMP), step.same_camp) << step.tip;
    EXPECT_TRUE(WaitFor([&] { return Shows(step.tip); }, 2)) << step.tip;
  }
}

TEST_F(HudTest, AShopShortcutWithoutVipAsksToWalkThereAndItsOtherButtonLeadsToRecharge) {
  Enter();
  // Set outright, so that the shortcut takes the path of a player without VIP, whatever level the
  // fixture's role has.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::vip_level, 0);
  MainuiCtrl::Instance().OpenStorage();
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert"); }, 2));
  EXPECT_TRUE(Shows("VIPs can open their storage anywhere. Travel to the storage keeper instead?"));
  // The cancel button bears other words here and leads on to the recharge window, so it does more
  // than close the question.
  EXPECT_EQ(TextOf("Alert/btn_cancel"), "Become VIP");
  Tap("Alert/btn_cancel");
  EXPECT_TRUE(WaitFor([] { return IsShown("RechargeView"); }, 2));
}

TEST_F(HudTest, TheBoundGoldLeftCountsDownToNothingAndIgnoresCountsPastTheAllowance) {
  plugged_ += Hud::OverrideIcon(
      {.name = MainuiIconName::CaiShen, .area = HudIconArea::kActivity, .on_click = [] {}});
  Enter();
  // The allowance is 666: 665 dropped leaves 1 and 666 leaves 0. A count past it, 700, shows 0
  // rather than -34, and -5 shows 666 rather than 671.
  for (const auto& [dropped, shown] :
       {std::pair{0, "666"}, {665, "1"}, {666, "0"}, {700, "0"}, {-5, "666"}}) {
    Push(SCKillMonsterDropGoldBindInfo{.drop_gold_bind = dropped});
    EXPECT_EQ(TextOf("btn_caishen/lbl_bottom"), shown) << dropped << " dropped";
  }
}

TEST_F(HudTest, TheTopVipLevelsHaveBadgesOfTheirOwn) {
  // Levels 19 to 24 take the badges 1 to 6, the level less 18; the levels on either side have
  // none, which value_or turns into an empty text for the comparison.
  for (const auto& [level, badge] : {std::pair{18, ""},
                                     {19, "res/xui/mainui/role_head_mainui_vip_1.png"},
                                     {24, "res/xui/mainui/role_head_mainui_vip_6.png"},
                                     {25, ""}}) {
    EXPECT_EQ(MainuiData::GetVipLevelRes(level).value_or(""), badge) << "VIP " << level;
  }
}

TEST_F(HudTest, TheBountysMonsterIsChosenOnceFromTheBandsWithinTheLevels) {
  WriteContent("scripts/config/auto_new/tasklist_auto.json", R"({"monst_level": [
      {"min_level": 10, "max_level": 20, "monst_id": 1006},
      {"min_level": 10, "max_level": 20, "monst_id": 1007},
      {"min_level": 15, "max_level": 30, "monst_id": 1010}]})");
  // The table was written while the client was already running, so it has to be read again.
  ConfigManager::Instance().ReloadAutoLogicConfig("tasklist_auto");
  // A reference to the task model's own field, so the test sees what the pick stores there and can
  // clear it.
  int& chosen = TaskData::Instance().shang_rand_monst_id;
  // The bands from 10 to 20 begin below 11 and the one from 15 to 30 ends above 25. A band has to
  // lie wholly within the levels; overlapping them is not enough.
  EXPECT_EQ(MainuiData::GetRandomMonstID(11, 25), 0) << "no band lies within 11 to 25";
  EXPECT_EQ(chosen, 0) << "and the next call tries again";
  std::set<int> seen;
  for (int pick = 0; pick < 20; ++pick) {
    // A choice that is not 0 is kept, so it must be cleared before each pick. With even odds,
    // twenty picks would all fall on the same monster about once in half a million runs.
    chosen = 0;
    seen.insert(MainuiData::GetRandomMonstID(10, 20));
  }
  EXPECT_EQ(seen, (std::set{1006, 1007})) << "the band that reaches 30 lies outside";
  // Of the three bands only that of 1010 fits 15 to 30, so getting the earlier monster back proves
  // that no new pick was made.
  EXPECT_EQ(MainuiData::GetRandomMonstID(15, 30), chosen) << "kept until the task model clears it";
}

TEST_F(HudTest, AnIconsBubbleKeepsTheSizeOfItsFirstWordsAndItsDotIsTheCommonReminder) {
  constexpr int kBubbleText = 997;
  MainUiIcon icon;
  // Looks for the bubble anew at each call, as it may have been removed or not yet made; null
  // means that there is none.
  const auto bubble = [&]() -> const Node* {
    for (const auto& child : icon.EffectLayout().Children()) {
      if (child->ChildByTag(kBubbleText)) return child.get();
    }
    return nullptr;
  };
  const auto words = [&]() -> const Label& {
    return dynamic_cast<const Label&>(*bubble()->ChildByTag(kBubbleText));
  };

  // Empty words must not make an empty bubble.
  icon.SetMainUiIconTopTip("");
  EXPECT_FALSE(bubble());
  icon.SetMainUiIconTopTip("Claim");
  ASSERT_TRUE(bubble());
  EXPECT_EQ(dynamic_cast<const Sprite&>(*bubble()).PicturePath(),
            ResPath::GetCommon("bg_chat_text_bg2"));
  const Size first = bubble()->ContentSize();
  // The bubble is fitted to its first words, with 26 to spare across and a fixed height of 70. The
  // longer words below replace the text but not the size.
  EXPECT_FLOAT_EQ(first.width, words().TextSize().width + 26);
  EXPECT_FLOAT_EQ(first.height, 70);
  icon.SetMainUiIconTopTip("Claim your daily gift now");
  EXPECT_EQ(words().Text(), "Claim your daily gift now");
  EXPECT_EQ(bubble()->ContentSize(), first);
  icon.RemoveMainUiIconTopTip();
  EXPECT_FALSE(bubble());

  const std::pair<int, bool> kDots[] = {{150, true}, {0, false}};
  for (const auto& [count, shown] : kDots) {
    // A count of 0 hides the dot but leaves its sprite in place, and a count as large as 150 is
    // given back whole.
    icon.SetRemindNum(count);
    const auto& dot = dynamic_cast<const Sprite&>(*icon.TextureLayout().FindByName("img_remind"));
    EXPECT_EQ(dot.PicturePath(), ResPath::GetCommon("remind_bg3"));
    EXPECT_EQ(dot.IsVisible(), shown) << count;
    EXPECT_EQ(icon.GetRemindNum(), count);
  }
}

TEST_F(HudTest, AnIconsCountDownNumbersItsKeyAndLeavesItsLastWordsInWhiteAtTheDefaultSize) {
  MainUiIcon first;
  MainUiIcon second;
  // A style unlike the default, so that the checks below can tell that the countdown put back its
  // own size and colour.
  first.SetBottomContent("Soon", 24, COLOR3B::YELLOW);
  std::vector<std::pair<double, double>> heard;
  first.SetEndTime(TimeCtrl::GetServerTime() + 3, {.on_update = [&](double elapsed, double total) {
                     heard.emplace_back(elapsed, total);
                   }});
  second.SetEndTime(TimeCtrl::GetServerTime() + 60);
  // Takes the number off the end of the key, so that the test can compare numbers without knowing
  // where the count stands.
  const auto number = [](const MainUiIcon& icon) {
    const std::string& key = icon.CountDownKey();
    EXPECT_TRUE(key.starts_with("icon_countdown")) << key;
    return std::stoi(key.substr(std::string_view("icon_countdown").size()));
  };
  const int first_number = number(first);
  EXPECT_EQ(number(second), first_number + 1);
  const auto& line = dynamic_cast<const Label&>(*first.FindByName("lbl_bottom"));
  EXPECT_EQ(line.Style().size, MainUiIcon::kBottomTextSize);
  EXPECT_EQ(line.Style().color, COLOR3B::WHITE);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().first, 0);
  // The first call gives no elapsed time and, as the total, the end time as it was passed in, not
  // the 3 seconds to go.
  EXPECT_EQ(heard.front().second, TimeCtrl::GetServerTime() + 3) << "the end time itself first";

  first.SetTimeStrType(IconTimeFormat::kHours);
  // About 0.2 seconds remain, so the last words are on the line; only their length is checked,
  // which must be that of hours, minutes and seconds.
  Wait(2.8);
  const std::string last = line.Text();
  EXPECT_EQ(last.size(), std::string_view("00:00:01").size()) << last;
  Wait(1);
  EXPECT_TRUE(first.CountDownKey().empty());
  EXPECT_EQ(line.Text(), last) << "the end changes the line no further";
  first.SetEndTime(TimeCtrl::GetServerTime() + 5);
  // The second icon took the number after the first one's, so the first icon's new count gets the
  // one after that.
  EXPECT_EQ(number(first), first_number + 2) << "numbers are never reused";

  second.RemoveCountDown();
  EXPECT_TRUE(second.CountDownKey().empty());
}

TEST_F(HudTest, TheExperiencePoolCountsDownInItsLargestUnitAndCallsForAttentionInItsLastHalfDay) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::vip_level, 0);
  // Times left, the words they give and whether the icon calls: two days and 5 seconds read 2d,
  // just under twelve hours reads 11h and calls, and less than a minute shows no words but still
  // calls.
  const struct {
    double seconds;
    std::string_view shown;
    bool calls;
  } cases[] = {
      {2 * 86400 + 5, "2d", false}, {11 * 3600 + 59 * 60 + 30, "11h", true}, {59, "", true}};
  for (const auto& each : cases) {
    // A new icon for each case, because an icon keeps the first time it was given.
    ExpPoolIcon icon;
    icon.UpdateExpPoolTime(TimeCtrl::GetServerTime() + each.seconds);
    icon.UpdateExpPoolTime(TimeCtrl::GetServerTime() + 5 * 86400);  // Only the first counts.
    // Long enough for a count by the second to tick, and short enough that the 5 spare seconds of
    // the first case keep it at two days.
    Wait(1.1);
    EXPECT_EQ(dynamic_cast<const Label&>(*icon.FindByName("lbl_bottom")).Text(), each.shown)
        << each.seconds;
    EXPECT_EQ(icon.FindByName("effect_attention") != nullptr, each.calls) << each.seconds;
  }
}

TEST(MainUiIconTest, TheRedDotSitsOnTheCornerOfASmallIconAndInsideTheRimOfALargeOne) {
  // A small icon has the dot right on its corner, at (46, 46). On the larger ones it sits 20 in
  // from the corner both ways, so 120 by 100 gives (100, 80).
  EXPECT_EQ(MainUiIcon::RemindPlace({46, 46}), Vec2(46, 46));
  EXPECT_EQ(MainUiIcon::RemindPlace({90, 90}), Vec2(70, 70));
  EXPECT_EQ(MainUiIcon::RemindPlace({120, 100}), Vec2(100, 80));
}

}  // namespace
}  // namespace corvanth
