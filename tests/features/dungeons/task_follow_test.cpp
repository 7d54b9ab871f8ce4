/*
 * Checks the dungeon task follow panel and the page builders that feed it, through a running test
 * client. The drawing tests hand their pages to Show, which keeps them in the fixture and either
 * opens the panel with a callback onto them or flushes the open one; the results are then read
 * back from the panel's nodes. The builder tests push server records instead and examine the pages
 * that the dungeon, tower, pasture and weapon code makes from them, mostly without drawing them.
 * The last test joins both halves: a pushed record and a change of scene alone bring up the panel.
 */
#include <cmath>
#include <string>
#include <vector>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/cross_server/cross_pasture_run.h"
#include "features/arenas/cross_server/cross_server_ctrl.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_runs.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/runtime/task_follow_builders.h"
#include "features/dungeons/scene/dungeon_scene.h"
#include "features/dungeons/scene/task_follow_panel.h"
#include "features/dungeons/tower_defence/defense_fb_ctrl.h"
#include "features/dungeons/tower_defence/tower_defend_run.h"
#include "features/hud/hud_api.h"
#include "features/hud/map/map_data.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "protocol/fuben.h"
#include "protocol/map.h"
#include "support/scene_fixture.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

constexpr int kTreasureRealm = 1500;

class TaskFollowTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
  }

  // Opens the panel over the pages, or draws them again when it is open.
  void Show(TaskFollowPages pages) {
    // The new pages must be in place before the panel opens or flushes, since the callback hands
    // out whatever pages_ holds when it is called.
    pages_ = std::move(pages);
    if (Panel() == nullptr) {
      // The callback captures the fixture and not the pages, so a later Show needs only to replace
      // pages_ and flush.
      dungeon::InScene().OpenTaskFollow([this] { return pages_; });
    } else {
      Panel()->OnFlush();
    }
    Step();
    // A fatal assertion returns from this helper alone; the calling test goes on to its next line.
    ASSERT_NE(Panel(), nullptr);
  }

  static FuBenTaskFollow* Panel() { return hud::GetPart<FuBenTaskFollow>(); }
  // Needs an open panel. A missing node is recorded as a failure under its name, and the panel
  // itself is returned so that the caller still gets a valid reference.
  static Node& PanelNode(std::string_view name) {
    Node* node = Panel()->FindByName(name);
    EXPECT_NE(node, nullptr) << name;
    return node != nullptr ? *node : *Panel();
  }
  static Node& Page(int page) { return PanelNode(Format("page_%d", page)); }
  static std::string Line(int page, std::string_view line) {
    const Node* node = Page(page).FindByName(line);
    return node != nullptr ? node->ShownText() : "<none>";
  }
  // Cuts off the fraction, so it may lie almost a second behind the server's clock.
  static int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }
  static const TaskFollowBuilders& Builders() { return dungeon::PageBuilders(); }
  static const TowerDefendRun& Tower() { return DefenseFbCtrl::Instance().TowerDefend(); }

  // Fills in the text lines only; tests add buttons, check boxes, bars and items to the returned
  // page themselves.
  static TaskFollowPage PageOf(std::vector<TaskFollowText> lines) {
    TaskFollowPage page;
    page.text_t = std::move(lines);
    return page;
  }

  // Lives in the fixture because the panel's callback reads it again after Show has returned.
  TaskFollowPages pages_;
};

// The change of scene leaves no panel, so the second Show opens a new one and does not merely
// flush.
TEST_F(TaskFollowTest, TheOpenWorldTakesAwayADungeonsTaskFollow) {
  Show({PageOf({})});
  EnterScene(103, {20, 20});
  EXPECT_EQ(Panel(), nullptr);

  // One opened in the open world goes as the role leaves it, also for a scene that is no dungeon.
  Show({PageOf({})});
  WriteContent(
      "scripts/config/scenes/scene_801.json",
      Format(R"({"id": 801, "name": "Camp", "scene_type": %d})", SceneType::CampGaojiDuobao));
  EnterScene(801, {20, 20});
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(TaskFollowTest, TimedLinesOfDifferentPagesNeverShareACountDown) {
  // Page 1 line 13 and page 11 line 3 once ran together into one key, and one stopped the other.
  TaskFollowPages pages(11, PageOf({{.str = "Idle"}}));
  // Nodes count from 1 and vectors from 0: thirteen fillers make index 12 the node line_13, and
  // pages[10] is page_11.
  pages[0].text_t.assign(13, {.str = "-"});
  pages[0].text_t[12] = {.str = "First %s", .timer = 60};
  pages[10].text_t = {{.str = "-"}, {.str = "-"}, {.str = "Eleventh %s", .timer = 120}};
  Show(pages);
  EXPECT_NE(FuBenTaskFollowItem::CountDownKey(1, 13), FuBenTaskFollowItem::CountDownKey(11, 3));
  EXPECT_TRUE(CountDownManager::HasCountDown(FuBenTaskFollowItem::CountDownKey(1, 13)));
  EXPECT_TRUE(CountDownManager::HasCountDown(FuBenTaskFollowItem::CountDownKey(11, 3)));
  Wait(10);
  // Ten seconds off 60 and 120 leave 00:50 and 01:50. Page 11 is not the chosen tab, so its text
  // is read from the node and not looked for on the screen.
  EXPECT_EQ(Line(1, "line_13"), "First 00:50");
  EXPECT_EQ(Line(11, "line_3"), "Eleventh 01:50");
}

TEST_F(TaskFollowTest, ARedrawRestartsRelativeTimersAndKeepsAbsoluteEnds) {
  // A whole second ahead of the server's clock, so that an end 40 seconds on leaves 40 whole.
  const auto entered = static_cast<int64_t>(std::ceil(TimeCtrl::GetServerTime()));
  // A timer above this bound counts as a server time and a smaller one as seconds from the redraw.
  // The test needs the clock past the bound, or entered + 40 would be taken for a duration.
  ASSERT_GT(entered, kTaskFollowAbsoluteTime);
  // Builds the same four lines each time; with closes_timed false only the third loses its timer,
  // which leaves the others to compare against.
  const auto pages = [entered](bool closes_timed) {
    TaskFollowText closes{.str = "Closes %s"};
    if (closes_timed) closes.timer = entered + 40;
    return TaskFollowPages{PageOf({{.str = "Experience gained"},
                                   {.str = "Next wave %s", .timer = 90},
                                   closes,
                                   {.str = "Gone %s", .timer = entered - 5}})};
  };
  Show(pages(true));
  EXPECT_TRUE(Shows("Experience gained"));
  EXPECT_TRUE(Shows("Next wave 01:30"));
  EXPECT_TRUE(Shows("Closes 00:40"));
  // An end already past is written once and counts no further.
  EXPECT_TRUE(Shows("Gone 00:00"));
  EXPECT_FALSE(CountDownManager::HasCountDown(FuBenTaskFollowItem::CountDownKey(1, 4)));
  Wait(10);
  EXPECT_TRUE(Shows("Next wave 01:20"));
  EXPECT_TRUE(Shows("Closes 00:30"));
  // The same pages again: the relative 90 starts over at 01:30, while the fixed end has used 10 of
  // its 40 seconds and stays at 00:30.
  Show(pages(true));
  EXPECT_TRUE(Shows("Next wave 01:30"));
  EXPECT_TRUE(Shows("Closes 00:30"));
  // A line that has lost its timer shows its words and stops counting.
  Show(pages(false));
  // Without a timer the words are not used as a format, so the %s stands as written.
  EXPECT_TRUE(Shows("Closes %s"));
  EXPECT_FALSE(CountDownManager::HasCountDown(FuBenTaskFollowItem::CountDownKey(1, 3)));
}

// A line that ends at a server time shows the whole seconds truly left, as the HUD's leave icon
// does: counted from the start of the current second it showed one too many, and lagged the icon.
TEST_F(TaskFollowTest, ALineThatEndsAtAServerTimeCountsByTheServersClock) {
  // Moves the clock off the whole second; on an exact second both ways of counting would give the
  // same number. The assertion below makes sure that a fraction is there.
  Wait(0.5);
  const double now = TimeCtrl::GetServerTime();
  ASSERT_GT(now - std::floor(now), 0.1);
  // With the clock at 100.5, Now() is 100 and the end is 141: 40.5 seconds are left and 00:40
  // shows, where counting from 100 would show 00:41.
  const int64_t end = Now() + 41;
  Show({PageOf({{.str = "Wave time left: %s", .timer = end}})});
  EXPECT_TRUE(Shows("Wave time left: 00:40"));
  Wait(1.5);
  EXPECT_TRUE(Shows("Wave time left: 00:39"));
  Wait(30);
  EXPECT_TRUE(Shows("Wave time left: 00:09"));
}

TEST_F(TaskFollowTest, PagesGrowByLineAndTheirLinesHangFromTheTop) {
  struct Case {
    size_t lines;
    float height;
  };
  // The heights fit 32 a line plus 16, and never less than 80: three lines give 112 and nine give
  // 304, while one line would come to 48 and takes 80.
  for (const Case c : {Case{0, 80}, {1, 80}, {2, 80}, {3, 112}, {9, 304}}) {
    EXPECT_EQ(FuBenTaskFollowItem::PageHeight(c.lines), c.height) << c.lines;
  }
  Show({PageOf({{.str = "one"}, {.str = "two"}, {.str = "three"}})});
  Node& page = Page(1);
  EXPECT_EQ(page.ContentSize(), Size(241, 112));
  // Just under the bar, whatever the page's height.
  EXPECT_EQ(page.Position().y + 112, FuBenTaskFollow::Height - 46);
  // The first line stands 14 below the page's top, 112 - 14 = 98, and the third two steps of 32
  // lower, at 34.
  EXPECT_EQ(page.FindByName("line_1")->Position(), Vec2(10, 98));
  EXPECT_EQ(page.FindByName("line_3")->Position(), Vec2(10, 34));
}

// A page longer than the room under the bar stays in that room, clear of what lies below the
// panel, and the player scrolls down to its last line.
TEST_F(TaskFollowTest, APageTallerThanItsRoomScrollsInsideIt) {
  std::vector<TaskFollowText> lines;
  for (int line = 1; line <= 12; ++line) lines.push_back({.str = Format("line %d", line)});
  Show({PageOf(lines)});
  auto& room = static_cast<ScrollView&>(PanelNode("scroll_pages"));
  const Rect shown = room.BoundsOnScreen();
  const Rect panel = PanelNode("layout_task_follow").BoundsOnScreen();
  EXPECT_EQ(room.ContentSize().height, FuBenTaskFollow::Height - 46);
  EXPECT_EQ(shown.y, panel.y) << "nothing hangs below the panel";
  // The furthest scroll is just the part of the page that does not fit in the room.
  EXPECT_EQ(room.MaxOffset(), FuBenTaskFollowItem::PageHeight(12) - room.ContentSize().height);
  // True only for a line wholly within the room; y is the lower edge, as heights grow upwards.
  const auto inside = [&](std::string_view line) {
    const Rect box = Page(1).FindByName(line)->BoundsOnScreen();
    return box.y >= shown.y && box.Top() <= shown.Top();
  };
  EXPECT_TRUE(inside("line_1"));
  EXPECT_FALSE(inside("line_12"));
  const Vec2 from = shown.Center();
  // A drag upwards by 100 pulls the lower lines into view. The wait lets the scrolling settle, and
  // only its direction is checked.
  Play(Format("drag %d %d %d %d 0.3\nwait 1", static_cast<int>(from.x), static_cast<int>(from.y),
              static_cast<int>(from.x), static_cast<int>(from.y + 100)));
  EXPECT_GT(room.Offset(), 0);
  room.JumpToBottom();
  EXPECT_TRUE(inside("line_12"));
  // A short page needs no scrolling and starts at its top again.
  Show({PageOf({{.str = "one"}})});
  EXPECT_EQ(room.MaxOffset(), 0);
  EXPECT_TRUE(inside("line_1"));
}

TEST_F(TaskFollowTest, TabsSpreadOverTheBarAndTheMarkerFollowsTheChosenPage) {
  Show({PageOf({{.str = "alone"}})});
  EXPECT_EQ(static_cast<Sprite&>(PanelNode("img_bar")).PicturePath(),
            "res/xui/mainui/task_bar2.png");
  EXPECT_EQ(PanelNode("btn_title_1").Position().x, 130);
  EXPECT_EQ(Panel()->FindByName("img_task_flag"), nullptr);
  // Starts the client over, so that the two pages open a new panel and are not drawn over the one
  // laid out for a single tab.
  StartClient();
  EnterScene();
  Show({PageOf({{.str = "goals"}}), PageOf({{.str = "ranks"}})});
  EXPECT_EQ(static_cast<Sprite&>(PanelNode("img_bar")).PicturePath(),
            "res/xui/mainui/task_bar.png");
  EXPECT_EQ(PanelNode("btn_title_1").Position().x, 80);
  EXPECT_EQ(PanelNode("btn_title_2").Position().x, 180);
  // The marker keeps no fixed distance from its tab: it stands 25 left of the first, at 55 for 80,
  // but 30 left of the second, at 150 for 180.
  EXPECT_EQ(PanelNode("img_task_flag").Position().x, 55);
  EXPECT_TRUE(Shows("goals"));
  EXPECT_FALSE(Shows("ranks"));
  Tap("FuBenTaskFollow/btn_title_2");
  EXPECT_EQ(PanelNode("img_task_flag").Position().x, 150);
  EXPECT_TRUE(Shows("ranks"));
  EXPECT_FALSE(Shows("goals"));
  // A shorter list leaves the second tab, and the page beyond it stays shown.
  Show({PageOf({{.str = "goals again"}})});
  EXPECT_NE(Panel()->FindByName("btn_title_2"), nullptr);
  EXPECT_TRUE(Shows("ranks"));
  // An empty list changes nothing.
  Show({});
  EXPECT_TRUE(Shows("ranks"));
}

TEST_F(TaskFollowTest, ColumnsStandWhereTheLineSaysAndACheckBoxKeepsThePlayersChoice) {
  // "@@" parts a line into columns, which become the nodes line_1_1 to line_1_3; each takes the
  // entry of posx_t and alg_t at its own index.
  TaskFollowText columns{.str = "1@@Ayla@@30"};
  columns.posx_t = {-90, 0, 90};
  columns.alg_t.assign(3, RichHAlignment::HA_CENTER);
  // The check box's callback holds this by reference, so it may be called only while the test body
  // runs.
  std::vector<bool> heard;
  TaskFollowPage page = PageOf({columns, {.str = "plain"}});
  page.check_t = {{.x = 40, .y = 42, .txt = "Auto", .def_sec = true, .func = [&](bool on) {
                     heard.push_back(on);
                   }}};
  page.btns_t = {{.x = 120, .y = 90, .txt = "Call", .func = [] {}, .enable = true}};
  Show({page});
  const float x[] = {-90, 0, 90};
  for (int j = 0; j < 3; ++j) {
    const auto& column = static_cast<RichText&>(*Page(1).FindByName(Format("line_1_%d", j + 1)));
    EXPECT_EQ(column.Position().x, x[j]);
    // 237 wide and centred: the columns' middles are at 28.5, 118.5 and 208.5.
    EXPECT_EQ(column.ContentSize().width, 237);
  }
  EXPECT_EQ(Line(1, "line_1_2"), "Ayla");
  Tap("FuBenTaskFollow/check_1");
  // The box starts on, so one tap turns it off. A single entry also shows that drawing the box did
  // not call the callback.
  EXPECT_EQ(heard, std::vector<bool>{false});
  // def_sec counts only when the box is first made: the redraw asks for on again, yet the player's
  // off stays. The button, in contrast, takes its new words and state from the redraw.
  page.check_t[0].def_sec = true;
  page.btns_t[0].txt = "Wait";
  page.btns_t[0].enable = false;
  Show({page});
  EXPECT_FALSE(static_cast<CheckBox&>(*Page(1).FindByName("check_1")).IsOn());
  auto& button = static_cast<PushButton&>(*Page(1).FindByName("btn_1"));
  EXPECT_EQ(button.ShownText(), "Wait");
  EXPECT_FALSE(button.IsEnabled());
}

TEST_F(TaskFollowTest, AProgressBarSitsInItsFrameUnderItsMask) {
  TaskFollowPage page = PageOf({{.str = "goals"}});
  page.prog_t = {{.p = "img9_159", .x = 120, .y = 125, .txt = "50%", .per = 50}};
  page.check_t = {{.x = 40, .y = 160, .txt = "Auto", .def_sec = true}};
  Show({page});
  SaveShot("task_follow_bar_and_check");
  // The page's own pictures at the bar's place, in drawing order, with the bar among them.
  std::vector<std::string> drawn;
  for (const std::unique_ptr<Node>& child : Page(1).Children()) {
    if (child->Position() != Vec2{120, 125}) continue;
    const auto* sprite = dynamic_cast<const Sprite*>(child.get());
    // The bar is not a Sprite, so it goes into the list by its node name, between the pictures of
    // its frame and its mask.
    drawn.push_back(sprite ? sprite->PicturePath() : child->Name());
  }
  EXPECT_EQ(drawn, (std::vector<std::string>{ResPath::GetCommon("prog_107"), "prog_1",
                                             ResPath::GetCommon("prog_109_mask")}));
}

TEST_F(TaskFollowTest, RedrawsEveryFrameMakeNoNodes) {
  TaskFollowPage page = PageOf({{.str = "Wave %s", .timer = 30}, {.str = "a@@b"}, {}});
  page.btns_t = {{.x = 120, .y = 90, .txt = "Call"}};
  page.prog_t = {{.p = "img9_159", .x = 120, .y = 125, .txt = "50%", .per = 50}};
  page.item_t = {{.x = 20, .y = 50, .item_data = {.item_id = 22000, .num = 1}}};
  Show({page});
  // Counted after the first Show, which has to make the nodes; the thirty flushes after it must
  // reuse them, also for the timed, the split and the empty line.
  const int before = Node::LiveCount();
  for (int frame = 0; frame < 30; ++frame) Show({page});
  EXPECT_EQ(Node::LiveCount(), before);
}

// The panel folds by its own buttons alone: the HUD's fold tab gives way to it.
TEST_F(TaskFollowTest, ThePanelSlidesOutOfTheEdgeAndBack) {
  Show({PageOf({{.str = "goals"}})});
  EXPECT_FALSE(IsShown("btn_follow_fold"));
  Tap("FuBenTaskFollow/btn_slide_out");
  // Gives the slide time to end before the panel's visibility is checked.
  Wait(0.5);
  EXPECT_FALSE(Panel()->GetPanelVisible());
  EXPECT_FALSE(Shows("goals"));
  Tap("FuBenTaskFollow/btn_slide_in");
  Wait(0.5);
  EXPECT_TRUE(Shows("goals"));
  EXPECT_EQ(PanelNode("layout_task_follow").Position().x, 0);
}

// A scene without pages, such as a personal boss lair, shows no empty panel; its first pages show
// it.
TEST_F(TaskFollowTest, NoPagesShowNoPanelAndTheFirstPagesShowIt) {
  // Show still asserts that the panel exists, so without pages it is open but hidden, and the next
  // Show flushes that same panel into view.
  Show({});
  EXPECT_FALSE(IsShown("FuBenTaskFollow"));
  Show({PageOf({{.str = "goals"}})});
  EXPECT_TRUE(IsShown("FuBenTaskFollow"));
  EXPECT_TRUE(Shows("goals"));
}

// ---- Builders ---------------------------------------------------------------------------------

std::vector<std::string> Words(const TaskFollowPages& pages) {
  // Reads the first page only, with markup removed and any %s left unfilled. An empty list of
  // pages throws at at(0) and fails the test.
  std::vector<std::string> words;
  for (const TaskFollowText& line : pages.at(0).text_t) words.push_back(PlainTextOf(line.str));
  return words;
}

TEST_F(TaskFollowTest, CoinWavesPastTheFourthAreTheLastAndCountNoTime) {
  struct Case {
    int wave;
    bool timed;
  };
  for (const Case c : {Case{4, true}, {5, false}}) {
    Push(SCFBSceneLogicInfo{.param1 = c.wave, .param2 = 30});
    const TaskFollowPages pages = Builders().GetCoinFbSceneTaskInfo();
    ASSERT_EQ(pages.at(0).text_t.size(), 3U);
    // The third line stays in both cases; only its timer goes, present at wave 4 and absent at
    // wave 5.
    EXPECT_EQ(pages[0].text_t[2].timer.has_value(), c.timed) << c.wave;
    EXPECT_EQ(Words(pages)[0], Format("Wave: %d", c.wave));
  }
}

TEST_F(TaskFollowTest, TheTowerPageShowsItsHealthAndNoWavesBeyondFive) {
  // Waves count from 0, so curr_wave 2 reads as 3. The greatest health of 0 must give 0 per cent
  // and not a division by zero, even with 50 health left.
  Push(SCTowerDefendInfo{.life_tower_left_hp = 50, .life_tower_left_maxhp = 0, .curr_wave = 2});
  TaskFollowPages pages = Tower().TowerPage();
  EXPECT_EQ(pages.at(0).text_t.size(), 9U);
  EXPECT_EQ(Words(pages)[0], "Wave: 3/ 5");
  EXPECT_EQ(pages[0].prog_t.at(0).per, 0);
  // Two of three is 66.67 per cent, and the text drops the fraction instead of rounding to 67.
  Push(SCTowerDefendInfo{.life_tower_left_hp = 2, .life_tower_left_maxhp = 3});
  pages = Tower().TowerPage();
  EXPECT_EQ(pages[0].prog_t.at(0).txt, "66%");
}

TEST_F(TaskFollowTest, TheTeamTowerCountsItsOwnWavesAndOnlyItsLeaderCallsTheNext) {
  Push(SCTowerDefendInfo{.curr_wave = 1, .clear_wave_count = 1});
  // The number of waves comes from the argument, 8 here against the 5 of the single tower. The
  // current wave is shown one higher than sent, the cleared count as it is.
  const TaskFollowPages pages = Tower().TeamTowerPage(8);
  EXPECT_EQ(Words(pages)[0], "Wave: 2/ 8");
  EXPECT_EQ(Words(pages)[1], "Waves cleared: 1/ 8");
  // Calls the button's function straight from the page, with no panel open. The role leads no team
  // here, so no request goes out and the tip appears after a step.
  pages[0].btns_t.at(0).func();
  Step();
  EXPECT_EQ(Sent().Count<CSTeamTowerdefendFbOperate>(), 0);
  EXPECT_TRUE(Shows("Only the team's leader can call the next wave."));
}

TEST_F(TaskFollowTest, ThePasturePageShowsTheLatestScoreAndChancesLeft) {
  Push(SCCrossPasturePlayerInfo{.score = 40, .left_get_score_times = 5});
  // The later record replaces the earlier one: the page shows 120, not the sum of 160.
  Push(SCCrossPasturePlayerInfo{.score = 120, .left_get_score_times = 3});
  const std::vector<std::string> lines = Words(CrossServerCtrl::Instance().Pasture().Page());
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(lines[2], "Farm score: 120");
  EXPECT_EQ(lines[3], "Scoring chances left: 3");
}

TEST_F(TaskFollowTest, TheWeaponPageShowsItsLevelsStarTimesAndNothingWithoutALevel) {
  // A level of the shipped weapon table: three stars within 60 seconds, two within 120.
  constexpr int kWeaponLevelScene = 3001;
  const DailyRuns& runs = DailyCtrl::Instance().Runs();
  EXPECT_TRUE(runs.WeaponPage(kWeaponLevelScene).empty());  // No record yet.
  // The 65 seconds of pass_time are what the page writes as 01:05.
  Push(SCWeaponFbSceneInfo{{.time_out_stamp = Now() + 120, .pass_time = 65}});
  // A record alone is not enough: the scene must also be a level of the weapon table, or the page
  // list is empty.
  EXPECT_TRUE(runs.WeaponPage(kField).empty());
  const std::vector<std::string> weapon = Words(runs.WeaponPage(kWeaponLevelScene));
  ASSERT_EQ(weapon.size(), 7U);
  EXPECT_EQ(weapon[1], "Time taken: 01:05");
  EXPECT_EQ(weapon[3], " 3★ clear within 01:00");
  EXPECT_EQ(weapon[4], " 2★ clear within 02:00");
}

TEST_F(TaskFollowTest, TheTreasureRealmsPageCountsDownItsStay) {
  // Pushed before the scene is entered, so the record is there when the panel comes up. Nothing in
  // the test opens the panel; entering the realm does, and 600 seconds read as 00:10:00, with
  // hours.
  Push(SCLimitTimeDaBaoInfo{.last_time = 600, .fetch_key_flag = 1});
  EnterScene(kTreasureRealm);
  ASSERT_TRUE(IsShown("FuBenTaskFollow"));
  EXPECT_TRUE(Shows("Time left: 00:10:00"));
  Wait(5);
  EXPECT_TRUE(Shows("Time left: 00:09:55"));
  EnterScene();
  EXPECT_FALSE(IsShown("FuBenTaskFollow"));
}

}  // namespace
}  // namespace corvanth
