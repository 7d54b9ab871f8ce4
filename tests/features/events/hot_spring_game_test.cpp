/*
 * Checks the hot spring's matching game at three levels: which lines a nine-cell grid holds, which
 * notices a run of grids earns, and how the open window acts on strikes, taps and server data. The
 * line and replay tests call the rules directly and need no scene. The window tests set the server
 * clock, feed a record and a grid, open the window and let time run. They read results from the
 * window's nodes and from the log of messages the client sent.
 */
#include <algorithm>
#include <memory>

#include "engine/graphics/canvas.h"
#include "engine/graphics/draw_list.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/stage/stage.h"
#include "features/common/roles/role_display.h"
#include "features/events/hot_spring/game/hot_role.h"
#include "features/events/hot_spring/game/hot_spring_san_xiao_view.h"
#include "features/events/hot_spring/game/san_xiao_rules.h"
#include "features/events/hot_spring/hot_spring_ctrl.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "features/growth/meridian/meridian_view.h"
#include "features/growth/meridian/yuhun/yu_hun_soul_page.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "protocol/server_time.h"
#include "support/scene_fixture.h"
#include "ui/widgets/button.h"
#include "world/actors/boards/hp_board.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using Effect = SanXiaoLineEffect;

// Each effect pairs the line's middle cell, counted from one, with a number for its direction: -30
// for rows, 30 for columns, 0 and 90 for the diagonals. So {0, 0, 0, 1, 2, 3, 2, 3, 1} gives {2,
// -30} for its top row. Zeros match one another just as fours do.
TEST(SanXiaoLinesTest, EveryLineOfOneValueCountsInTheOrderRowsColumnsDiagonals) {
  const std::pair<SanXiaoGrid, std::vector<Effect>> cases[] = {
      {{}, {}},
      {{1, 2, 3, 4, 5, 1, 2, 3, 4}, {}},
      {{0, 0, 0, 1, 2, 3, 2, 3, 1}, {{2, -30}}},
      {{0, 0, 0, 0, 0, 0, 1, 2, 3}, {{2, -30}, {5, -30}}},
      // Parallel lines apart count as two.
      {{0, 0, 0, 1, 2, 3, 0, 0, 0}, {{2, -30}, {8, -30}}},
      {{4, 4, 4, 4, 4, 4, 4, 4, 4},
       {{2, -30}, {5, -30}, {8, -30}, {4, 30}, {5, 30}, {6, 30}, {5, 0}, {5, 90}}},
      {{0, 1, 2, 3, 0, 1, 2, 3, 0}, {{5, 0}}},
      // Cells a short grid lacks equal one another, and nothing else.
      {{1, 1, 1}, {{2, -30}, {5, -30}, {8, -30}}},
  };
  for (const auto& [grid, effects] : cases) {
    EXPECT_EQ(GetEffectList(grid), effects) << testing::PrintToString(grid);
  }
}

// A new fixture is built for each test, so replay_ starts with no grid remembered. The one-letter
// notices keep joined results readable: "DC" is a double followed by a chain.
class SanXiaoReplayTest : public testing::Test {
 protected:
  SanXiaoReplay replay_{{.chain = "C", .two_lines = "D", .three_lines = "T"}};
  static constexpr int kFull[] = {1, 2, 3, 4, 5, 1, 2, 3, 4};
  const SanXiaoGrid full_{std::begin(kFull), std::end(kFull)};
  const SanXiaoGrid top_row_{0, 0, 0, 4, 5, 1, 2, 3, 4};
  const SanXiaoGrid two_rows_{0, 0, 0, 0, 0, 0, 2, 3, 4};
  const SanXiaoGrid cross_{1, 0, 3, 0, 0, 0, 2, 0, 4};
  const SanXiaoGrid row_column_diagonal_{0, 0, 0, 0, 0, 1, 0, 3, 0};
  // Parentheses make nine cells of value 0; braces would make two cells, 9 and 0.
  const SanXiaoGrid nothing_left_ = SanXiaoGrid(9, 0);
};

// The first grid has a cleared row and no kill behind it, which later on would be a chain; with
// nothing to compare against it stays silent. The second has a kill behind it and three cleared
// cells, too few for a double.
TEST_F(SanXiaoReplayTest, TheFirstGridSaysNothingAndAKillsSingleLineSaysNothing) {
  EXPECT_EQ(replay_.Step(top_row_).notice, "") << "no grid remembered yet";
  replay_.KillSent();
  const SanXiaoReplayStep step = replay_.Step(top_row_);
  EXPECT_TRUE(step.has_zeros);
  EXPECT_EQ(step.notice, "");
}

// Five cleared cells make a double and seven a triple; two parallel rows (six) count as one line.
TEST_F(SanXiaoReplayTest, TheClearedCellsMakeTheDoubleAndTheTripleAndParallelRowsAreOne) {
  replay_.Step(full_);
  const std::pair<SanXiaoGrid, std::string> cases[] = {
      {two_rows_, ""}, {cross_, "D"}, {row_column_diagonal_, "T"}, {top_row_, ""}};
  for (const auto& [grid, notice] : cases) {
    // Without a kill before each step the notice would gain a "C" and hide what the cell count
    // alone gives.
    replay_.KillSent();
    EXPECT_EQ(replay_.Step(grid).notice, notice) << testing::PrintToString(grid);
  }
}

// One kill covers one clear. The first clear uses it up; the next has five zeros and no new kill,
// giving "D" and then "C"; the two rows give the chain alone.
TEST_F(SanXiaoReplayTest, AClearWithNoKillSinceTheLastIsAChain) {
  replay_.Step(full_);
  replay_.KillSent();
  EXPECT_EQ(replay_.Step(top_row_).notice, "");
  EXPECT_EQ(replay_.Step(cross_).notice, "DC");
  EXPECT_EQ(replay_.Step(two_rows_).notice, "C");
  replay_.ResetCounts();
  EXPECT_EQ(replay_.SendReqNum(), 0);
}

// Nine zeros do not replace the remembered grid, so cross_ is compared with full_. No kill is sent
// in this test, hence the chain after the double.
TEST_F(SanXiaoReplayTest, AnEmptiedGridIsSkippedAndTheNextIsJudgedAgainstTheOneBefore) {
  replay_.Step(full_);
  EXPECT_TRUE(replay_.Step(nothing_left_).skipped);
  EXPECT_EQ(replay_.LastGrid(), full_);
  EXPECT_EQ(replay_.Step(cross_).notice, "DC");
}

constexpr double kNow = 1'800'000'000;

// The window fed as the hot spring feeds it; the requests are those the client sends.
class HotSpringGameTest : public SceneTest {
 protected:
  // The clock is pushed before any record is fed, so kNow + 300 means a game still running and
  // kNow - 1 one that is over.
  void SetUp() override {
    SceneTest::SetUp();
    Push(SCTimeAck{.server_time = kNow});
    EnterScene();
  }

  static HotSpringCtrl& Ctrl() { return HotSpringCtrl::Instance(); }
  static HotSpringGameFeed& Feed() { return Ctrl().GameFeed(); }
  static HotSpringSanXiaoView& View() { return Ctrl().SanXiaoView(); }

  // Start flag first, then monster index: {0, 4} reports a kill at index 4, {1, 0} asks for a
  // start. These tests do not clear the log, so an exact match also rules out earlier requests.
  std::vector<std::pair<int, int>> Requests() {
    std::vector<std::pair<int, int>> requests;
    for (const auto& sent : Sent().All<CSHotspringRefreshMonster>()) {
      requests.emplace_back(sent.is_start_game_req, sent.monster_index);
    }
    return requests;
  }

  // The wait matters because tests take references through View().Monster() and View().Figure()
  // straight after this call. One game played leaves some to play; 5 leaves none.
  void OpenRunning(int played = 1) {
    Feed().SetRecord({.play_times = played, .cur_game_end_time = static_cast<int64_t>(kNow) + 300});
    Feed().SetHotspringMonsterInfo({1, 2, 3, 4, 5, 1, 2, 3, 4});
    Ctrl().SanXiaoViewOpen();
    ASSERT_TRUE(WaitFor([] { return View().Monster(0) != nullptr; }, 5));
    Wait(0.3);
  }

  static Node& GetNode(std::string_view name) {
    return *FindNode(Format("HotSpringSanXiaoView/%s", name));
  }
};

TEST_F(HotSpringGameTest, AMonsterFallsAtTheEndOfTheFifthStrikeAndItsKillIsReported) {
  OpenRunning();
  HotRole& figure = *View().Figure();
  HotMonster& monster = *View().Monster(4);
  // At 100 units the figure can strike without walking; the far-monster test below has it stop 160
  // units away.
  figure.SetPosition(monster.GetPosition() + Vec2{100, 0});
  figure.DoAtk(monster);
  const int hp_seen[] = {4, 3, 2, 1};
  for (const int hp : hp_seen) {
    ASSERT_TRUE(WaitFor([&] { return monster.GetHp() == hp; }, 5)) << hp;
  }
  EXPECT_TRUE(Requests().empty());
  ASSERT_TRUE(WaitFor([&] { return !Requests().empty(); }, 5));
  EXPECT_THAT(Requests(), ElementsAre(std::pair{0, 4}));
  // Life is already full again when the report is seen, so the life counter cannot show that the
  // monster fell.
  EXPECT_EQ(monster.GetHp(), HotMonster::kFullHp);
  EXPECT_EQ(View().Replay().SendReqNum(), 1);
}

// The HUD keeps the bars of the scene from showing through its panels; those of the spring's
// monsters lie over the HUD, and show wherever they stand.
TEST_F(HotSpringGameTest, TheMonstersLifeBarsShowOverTheHudsPanels) {
  OpenRunning();
  Node& arena = GetNode("layout_scene");
  HpBoard* board = nullptr;
  for (const std::unique_ptr<Node>& child : arena.Children()) {
    if (auto* found = dynamic_cast<HpBoard*>(child.get())) board = found;
  }
  ASSERT_NE(board, nullptr);
  const Node* head = FindNode("layout_head");
  ASSERT_NE(head, nullptr);
  board->SetPosition(arena.ConvertFromScreen(head->BoundsOnScreen().Center()));
  const Stage& stage = Stage::Instance();
  const float density = stage.Density();
  // Stage y grows upwards and pixel y downwards, hence the negative d and the shift by the
  // viewport's height.
  const Transform to_pixels{.a = density, .d = -density, .ty = stage.Viewport().height};
  DrawList list;
  Canvas canvas(list, to_pixels * arena.ToScreen(), {Vec2{}, stage.Viewport().GetSize()}, density);
  canvas.DrawTree(*board);
  EXPECT_FALSE(list.shapes.empty());
}

// Whether any layer of the figure still moves.
bool FigureMoves(const Node& node) {
  if (const auto* sprite = dynamic_cast<const AnimateSprite*>(&node)) {
    if (sprite->IsPlaying()) return true;
  }
  return std::ranges::any_of(
      node.Children(), [](const std::unique_ptr<Node>& child) { return FigureMoves(*child); });
}

// After a kill the figure rests ten rounds and then holds still; after a plain walk it stands
// breathing for good.
TEST_F(HotSpringGameTest, TheRestAfterAKillEndsButTheStandAfterAWalkGoesOn) {
  OpenRunning();
  HotRole& figure = *View().Figure();
  HotMonster& monster = *View().Monster(4);
  figure.SetPosition(monster.GetPosition() + Vec2{100, 0});
  figure.DoAtk(monster);
  ASSERT_TRUE(WaitFor([&] { return !Requests().empty(); }, 10));
  ASSERT_NE(figure.Display(), nullptr);
  EXPECT_EQ(figure.ActionName(), "stand");
  EXPECT_TRUE(FigureMoves(*figure.Display()));
  // The rest must stop within 60 seconds; the stand after the walk is given the same 60 seconds
  // and must still be moving.
  EXPECT_TRUE(WaitFor([&] { return !FigureMoves(*figure.Display()); }, 60));

  figure.DoMove(monster.GetPosition() + Vec2{200, 0});
  Wait(2);
  EXPECT_EQ(figure.ActionName(), "stand");
  Wait(60);
  EXPECT_TRUE(FigureMoves(*figure.Display()));
}

// Tapping the monster already being struck lets the strike run on to its end and the next.
TEST_F(HotSpringGameTest, TappingTheMonsterBeingStruckKeepsTheStrikesComing) {
  OpenRunning();
  HotRole& figure = *View().Figure();
  HotMonster& monster = *View().Monster(4);
  figure.SetPosition(monster.GetPosition() + Vec2{100, 0});
  figure.DoAtk(monster);
  Wait(0.1);
  figure.DoAtk(monster);
  // A life of 3 takes two strikes, so the strike that was tapped over finished and another
  // followed.
  ASSERT_TRUE(WaitFor([&] { return monster.GetHp() <= 3; }, 5)) << "the strikes stopped";
  figure.DoAtk(monster);
  ASSERT_TRUE(WaitFor([&] { return !Requests().empty(); }, 10)) << "the monster never fell";
  EXPECT_THAT(Requests(), ElementsAre(std::pair{0, 4}));
}

// From 400 units off the figure walks 240 and strikes from the remaining 160. The wait covers
// those 240 units plus 0.2 seconds, ending inside the first strike, so the walk ordered next
// breaks into it.
TEST_F(HotSpringGameTest, AFarMonsterIsWalkedTowardsAndAWalkCancelsTheStrike) {
  OpenRunning();
  HotRole& figure = *View().Figure();
  HotMonster& far = *View().Monster(0);
  const Vec2 start = far.GetPosition() + Vec2{400, 0};
  figure.SetPosition(start);
  figure.DoAtk(far);
  Wait(240 / HotRole::kWalkSpeed + 0.2);
  EXPECT_NEAR(Distance(figure.GetPosition(), start), 240, 2);
  EXPECT_EQ(figure.ActionName(), "atk");

  figure.DoMove(start);
  Wait(3);
  EXPECT_TRUE(Requests().empty()) << "an interrupted strike reports nothing";
  EXPECT_NE(figure.ActionName(), "atk");
}

// No wait stands between the second DoAtk and the checks: mending the first monster and moving the
// selection both happen within that call.
TEST_F(HotSpringGameTest, ChangingTargetMendsTheFirstMonster) {
  OpenRunning();
  HotRole& figure = *View().Figure();
  HotMonster& first = *View().Monster(3);
  figure.SetPosition(first.GetPosition() + Vec2{60, 0});
  figure.DoAtk(first);
  ASSERT_TRUE(WaitFor([&] { return first.GetHp() <= 3; }, 5));
  figure.DoAtk(*View().Monster(4));
  EXPECT_EQ(first.GetHp(), HotMonster::kFullHp);
  EXPECT_TRUE(View().Monster(4)->IsSelected());
  EXPECT_FALSE(first.IsSelected());
}

TEST_F(HotSpringGameTest, ClearedLinesFlashOnceAndTheGridIsReplayedInTurn) {
  OpenRunning();
  Node& arena = GetNode("layout_scene");
  const size_t before = arena.Children().size();
  // The top two rows are zero, so two effects appear. The next grid arrives at once but is held
  // back: monster 0 keeps type 1 from the opening grid and has turned to 5 by 1.6 seconds.
  Feed().SetHotspringMonsterInfo({0, 0, 0, 0, 0, 0, 1, 2, 3});
  Feed().SetHotspringMonsterInfo({5, 5, 1, 2, 1, 4, 1, 2, 3});
  Wait(0.1);
  EXPECT_EQ(arena.Children().size(), before + 2) << "one effect per cleared line";
  EXPECT_EQ(View().Monster(0)->GetMonsterType(), 1) << "looks wait for the full grid";
  Wait(1.5);
  EXPECT_EQ(View().Monster(0)->GetMonsterType(), 5);
  Wait(1.5);
  EXPECT_EQ(arena.Children().size(), before) << "each effect goes once played";
}

TEST_F(HotSpringGameTest, StartingNeedsAGameLeftAndTheEndOfTheGameHidesTheMonsters) {
  OpenRunning(5);
  EXPECT_FALSE(dynamic_cast<PushButton&>(GetNode("btn_start_game")).IsEnabled());
  Tap("HotSpringSanXiaoView/btn_start_game");
  EXPECT_TRUE(Requests().empty());
  Feed().SetRecord({.play_times = 5, .cur_game_end_time = static_cast<int64_t>(kNow) - 1});
  View().Close();
  Wait(0.5);
  Ctrl().SanXiaoViewOpen();
  Wait(0.5);
  EXPECT_FALSE(View().Monster(0)->IsVisible());
  EXPECT_EQ(TextOf("HotSpringSanXiaoView/label_left_num"), "0");

  Feed().SetRecord({.play_times = 2, .cur_game_end_time = static_cast<int64_t>(kNow) - 1});
  // The window stays open this time, so Flush() is what brings the changed record to the button.
  View().Flush();
  Wait(0.3);
  Tap("HotSpringSanXiaoView/btn_start_game");
  EXPECT_THAT(Requests(), ElementsAre(std::pair{1, 0}));
  EXPECT_TRUE(Shows(Lang("Common", "GameStart")));
}

// The soul-training button leads to the meridian window's soul page, not its first page.
TEST_F(HotSpringGameTest, TheSoulButtonOpensTheMeridianWindowAtItsSoulPage) {
  OpenRunning();
  Tap("HotSpringSanXiaoView/btn_yuhun");
  ASSERT_TRUE(WaitFor([] { return MeridianCtrl::Instance().IsOpen(); }, 5));
  EXPECT_EQ(MeridianCtrl::Instance().GetView().GetShowIndex(), YuHunSoulPage::kTab);
  // Waits for a button as well, since the index alone does not show that the page is on screen.
  EXPECT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_upgrade"); }, 5));
}

}  // namespace
}  // namespace corvanth
