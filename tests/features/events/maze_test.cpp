/*
 * Tests the maze event from the server's board messages down to the taps and the moves sent back.
 * A pushed board updates the data, which feeds the red dot and the view, and the view walks the
 * hero along opened cells to the player's new cell. Taps travel the other way and become move or
 * purchase requests, or are held back while a leg or a purchase is under way. Requests are read
 * from a log that a test clears when earlier traffic would spoil its counts.
 */
#include <utility>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/sound/sound_device.h"
#include "features/common/roles/role_display.h"
#include "features/events/maze/maze_ctrl.h"
#include "features/events/maze/maze_integral_view.h"
#include "features/events/maze/maze_view.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "protocol/activity_type.h"
#include "protocol/role.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using Grid = std::vector<std::vector<MazeGridCell>>;

// A board with every cell hidden but those listed, which are stepped on.
Grid BoardWith(std::initializer_list<MazeCell> stepped, int state = STATE_STEP) {
  // The first index is x and the second is y, as in the server's message.
  Grid grid(ONE_SIDE_COUNT, std::vector<MazeGridCell>(ONE_SIDE_COUNT));
  for (const MazeCell& cell : stepped) grid[cell.x][cell.y].state = state;
  return grid;
}

// A box position of -1, -1 means that no hint is shown. Counts such as the score and the moves
// used stay at their defaults unless the test sets them.
SCMazeInfo Board(MazeCell at, Grid grid, int reason = REASON_MOVE) {
  return {.reason = reason,
          .shown_box_x = -1,
          .shown_box_y = -1,
          .curr_x = at.x,
          .curr_y = at.y,
          .maze_grid = std::move(grid)};
}

class MazeTest : public ClientTest {
 protected:
  static MazeCtrl& Ctrl() { return MazeCtrl::Instance(); }
  static MazeData& Data() { return Ctrl().Data(); }
  static MazeView& View() { return Ctrl().View(); }
  // This reads the registered reminder and does not ask the controller, so a pushed board must
  // have refreshed it first.
  static int RedDot() { return Remind::Instance().GetRemidNum(RemindId::migong_xunbao); }

  // The maze is opened before its board arrives. The wait lets the view load and settle before the
  // layout is looked for.
  void OpenWith(const SCMazeInfo& info) {
    Ctrl().Open();
    Push(info);
    Wait(0.5);
    ASSERT_TRUE(IsShown("MazeView/layout_targets"));
  }

  // A press and a release on the middle of a cell's diamond.
  void TapCell(MazeCell cell) {
    const MazeTargetRender* target = View().TargetAt(cell.x, cell.y);
    ASSERT_NE(target, nullptr);
    const Node* board = FindNode("MazeView/layout_targets");
    ASSERT_NE(board, nullptr);
    const Vec2 at = board->ConvertToScreen(target->BoardPoint());
    Play(Format("tap %d %d", static_cast<int>(at.x), static_cast<int>(at.y)));
  }

  static void ExpectAt(Vec2 position, Vec2 expected) {
    EXPECT_NEAR(position.x, expected.x, 0.01);
    EXPECT_NEAR(position.y, expected.y, 0.01);
  }

  // Covers what was sent since the last Sent().Clear(), in sending order.
  std::vector<MazeCell> MovesSent() {
    std::vector<MazeCell> moves;
    for (const CSMoveMaze& move : Sent().All<CSMoveMaze>()) {
      moves.push_back({move.target_x, move.target_y});
    }
    return moves;
  }
};

// ---- The model ----

TEST_F(MazeTest, TheRedDotCountsMovesLeftOnlyWhileBoxesRemain) {
  EXPECT_EQ(Ctrl().CheckActMazeRemind(RemindId::migong_xunbao), MAZE_FREE_TIME)
      << "before any board: the ten free moves";
  // The controller answers for its own reminder id only, and another id gives 0.
  EXPECT_EQ(Ctrl().CheckActMazeRemind(RemindId::mystery_house), 0);
  struct Case {
    int boxes_opened;
    int jifen;
    int move_times;
    int buy_times;
    int red_dot;
  };
  // Score rewards at 4, 6 and 8.
  const Case cases[] = {
      {7, 6, 4, 0, 6 + 2},  // moves left and two claimable rewards add up
      {8, 6, 4, 0, 2},      // all boxes opened: only the rewards
      {8, 3, 0, 0, 0},      // nothing claimable
      {3, 0, 50, 0, 0},     // moves left never fall below 0
      {3, 0, 10, 3, 3},     // each purchase adds one move
  };
  for (const Case& c : cases) {
    Grid grid = BoardWith({});
    // Fills the board cell by cell, five to a row, so 7 boxes take row 0 and two cells of row 1.
    for (int i = 0; i < c.boxes_opened; ++i) grid[i / 5][i % 5].state = STATE_STEP_BOX;
    SCMazeInfo info = Board({0, 0}, grid);
    info.jifen = c.jifen;
    info.move_times = c.move_times;
    info.buy_times = c.buy_times;
    Push(info);
    EXPECT_EQ(Data().GetMazeVo().box_num, c.boxes_opened);
    EXPECT_EQ(RedDot(), c.red_dot) << c.boxes_opened << " boxes, score " << c.jifen;
  }
}

TEST_F(MazeTest, ARewardIsFetchedByItsBitWhateverTheScoreAndClaimableAtItsScore) {
  SCMazeInfo info = Board({0, 0}, BoardWith({}));
  info.jifen = 6;
  info.jifen_reward_flag = 1U << 2;  // seq 2, which needs 8
  Push(info);
  const std::vector<MazeIntegralVo>& rewards = Data().GetMazeIntegralConfig();
  ASSERT_EQ(rewards.size(), 3U);
  EXPECT_EQ(rewards[0].status, WEILINGQU);
  EXPECT_EQ(rewards[1].status, WEILINGQU) << "need_jifen 6 equals the score";
  EXPECT_EQ(rewards[2].status, YILINGQU);
  // Only the rewards at 4 and 6 count. The one at 8 is already fetched, although a score of 6
  // never reached it.
  EXPECT_EQ(Data().GetRemind(MAZE_REMIND_TYPE::JIFEN), 2);
  // Both values lie outside bits 0 to 31 and must give false without shifting by them.
  EXPECT_FALSE(Data().IsOibtainIntegral(-1));
  EXPECT_FALSE(Data().IsOibtainIntegral(32));
}

TEST_F(MazeTest, CellsMissingFromTheBoardAreHiddenBarriers) {
  // The rows are deliberately uneven: two cells in the first, one in the second, and no other
  // rows. The 22 cells that are not sent must be filled in without reading past the rows.
  Grid grid = {{{STATE_STEP}, {STATE_STEP_BOX}}, {{STATE_STEP_BOMB}}};
  Push(Board({0, 0}, grid));
  const MazeCells& cells = Data().GetTargetData();
  EXPECT_EQ(cells[0][1].state, STATE_STEP_BOX);
  EXPECT_EQ(cells[1][0].state, STATE_STEP_BOMB);
  EXPECT_EQ(cells[4][4].state, STATE_NONE);
  EXPECT_EQ(Data().GetMazeVo().box_num, 1);
  EXPECT_EQ(Data().GetMazeVo().bomb_num, 1);
  EXPECT_EQ(Data().GetBarrierGrids().size(), 25U - 3);
  // The map holds true for a cell that can be walked on, the opposite of what its name suggests.
  // The bomb cell counts as walkable too.
  const MazeBarrierMap open = Data().GetBarrierMap();
  EXPECT_TRUE(open[0][0]);
  EXPECT_TRUE(open[1][0]);
  EXPECT_FALSE(open[1][1]);
  EXPECT_FALSE(open[4][4]);
}

TEST_F(MazeTest, EachPurchaseHasItsPriceAndTheTwentiethCostsNothing) {
  // The argument is the number already bought, so 0 asks for the price of the first purchase and
  // 19 for that of the twentieth.
  const std::pair<int, int> cases[] = {{0, 300}, {1, 400}, {2, 500}, {18, 500}, {19, 0}};
  for (const auto& [bought, price] : cases) {
    EXPECT_EQ(Data().GetBuyTimesNeedGold(bought), price) << bought;
  }
}

TEST_F(MazeTest, FindsGoIntoAHistoryOfTwentyOneAndStepsOfNothingOrABombDoNot) {
  Push(SCMazeMoveResult{.result = RET_DEFAULT});
  Push(SCMazeMoveResult{.result = RET_BOMB});
  EXPECT_TRUE(Data().GetResultList().empty());
  for (int i = 1; i <= 22; ++i) Push(SCMazeMoveResult{.result = RET_COIN, .param = i});
  const std::deque<MazeResultRecord>& history = Data().GetResultList();
  ASSERT_EQ(history.size(), 21U);
  // Of 22 finds the oldest falls out, so the list runs from 2 to 22 with the newest at the back.
  EXPECT_EQ(history.front().num, 2);
  EXPECT_EQ(history.back().num, 22);
}

TEST_F(MazeTest, TheWorldBeingReadyOpensTheMazeActivity) {
  // The activity is closed first, so only the event can be what opens it.
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::MAZE, ACTIVITY_STATUS::CLOSE);
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  EXPECT_TRUE(ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::MAZE));
}

// ---- The board ----

TEST_F(MazeTest, APointPicksTheCellWhoseDiamondHoldsIt) {
  // Cells with the same x + y share one horizontal position: (0, 1) and (1, 0) both lie half a
  // width along and are one full height apart. Testing all 25 middles catches swapped axes, which
  // cells with equal x and y would hide.
  for (int x = 0; x < ONE_SIDE_COUNT; ++x) {
    for (int y = 0; y < ONE_SIDE_COUNT; ++y) {
      // The middle of the diamond of (x, y) in the board layer.
      const Vec2 middle{MAZE_TARGET_W * (x + y) / 2,
                        MAZE_TARGET_H * (y - x - 1) / 2 - MAZE_OFFSET_Y};
      EXPECT_EQ(MazeView::PickCell(middle), (MazeCell{x, y})) << x << "," << y;
    }
  }
  // This point lies left of the whole board, so no cell may be picked.
  EXPECT_EQ(MazeView::PickCell({-200, 0}), std::nullopt);
}

TEST_F(MazeTest, TheMazeSoundsAsItOpens) {
  std::vector<std::string> played;
  // The token keeps the listener connected, so it must live until the sound has been played.
  // Connecting comes before opening for the same reason.
  const Token listening = SoundDevice::Instance().on_effect.Connect(
      [&played](const std::string& path) { played.push_back(path); });
  OpenWith(Board({2, 2}, BoardWith({{2, 2}})));
  EXPECT_THAT(played, testing::Contains("res/audio/other/open_close_ui.mp3"));
}

TEST_F(MazeTest, ATapSendsOneMoveAndTheSameCellAgainWaitsForAnother) {
  OpenWith(Board({2, 2}, BoardWith({{2, 2}})));
  Sent().Clear();
  TapCell({2, 3});
  EXPECT_EQ(MovesSent(), (std::vector<MazeCell>{{2, 3}})) << "press and release: one request";
  // The last cell asked for is remembered, and a repeat of it is swallowed. Tapping (1, 2)
  // replaces that memory, after which (2, 3) goes out again.
  TapCell({2, 3});
  EXPECT_EQ(Sent().Count<CSMoveMaze>(), 1);
  TapCell({1, 2});
  TapCell({2, 3});
  EXPECT_EQ(MovesSent(), (std::vector<MazeCell>{{2, 3}, {1, 2}, {2, 3}}));
}

TEST_F(MazeTest, TheHeroWalksEachLegOfItsRouteInHalfASecond) {
  const Grid path = BoardWith({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 3}, {2, 4}});
  OpenWith(Board({0, 0}, path));
  EXPECT_EQ(View().ShownCell(), (MazeCell{0, 0}));
  Push(Board({2, 4}, path));
  Wait(0.1);
  EXPECT_TRUE(View().IsWalking());
  // The route has corners at (0, 2) and (2, 2) and ends at (2, 4). While the first leg runs, the
  // other two points are still to come.
  EXPECT_EQ(View().TurningPointsLeft(), 2U) << "three legs: (0,2), (2,2), (2,4)";
  // Waiting 0.1 and then 0.5 puts each check just after a leg ends. A leg takes half a second as a
  // whole, not for each cell in it.
  Wait(0.5);
  EXPECT_EQ(View().ShownCell(), (MazeCell{0, 2}));
  Wait(0.5);
  EXPECT_EQ(View().ShownCell(), (MazeCell{2, 2}));
  Wait(0.6);
  EXPECT_FALSE(View().IsWalking());
  EXPECT_EQ(View().ShownCell(), (MazeCell{2, 4}));
  // Arrows only beside the cell reached.
  EXPECT_EQ(View().TargetAt(1, 0)->Arrow(), ARROW_DIRECTION_NONE);
  EXPECT_EQ(View().TargetAt(1, 4)->Arrow(), ARROW_DIRECTION_LEFT);
  const RoleDisplay* hero = View().Hero();
  ASSERT_NE(hero, nullptr);
  ExpectAt(hero->Position(), View().TargetAt(2, 4)->BoardPoint());
}

TEST_F(MazeTest, ATapDuringALegWaitsForItsEndAndAFurtherOneIsDropped) {
  const Grid path = BoardWith({{2, 0}, {2, 1}, {2, 2}});
  OpenWith(Board({2, 0}, path));
  Push(Board({2, 2}, path));
  Wait(0.1);
  ASSERT_TRUE(View().IsWalking());
  Sent().Clear();
  // The straight way from (2, 0) to (2, 2) is a single leg. The first tap is kept until it ends,
  // and the second neither replaces it nor queues behind it.
  TapCell({1, 1});
  TapCell({3, 1});
  EXPECT_EQ(Sent().Count<CSMoveMaze>(), 0);
  Wait(0.6);
  EXPECT_EQ(MovesSent(), (std::vector<MazeCell>{{1, 1}}));
}

TEST_F(MazeTest, ClosingMidWalkTellsTheServerTheCellTheHeroReached) {
  const Grid path = BoardWith({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 3}, {2, 4}});
  OpenWith(Board({0, 0}, path));
  Push(Board({2, 4}, path));
  // After 0.7 seconds the first leg is done and the second is under way, so the cell reached is
  // (0, 2) while the board already says (2, 4).
  Wait(0.7);
  ASSERT_EQ(View().ShownCell(), (MazeCell{0, 2}));
  Sent().Clear();
  View().Close();
  EXPECT_EQ(MovesSent(), (std::vector<MazeCell>{{0, 2}}));
}

TEST_F(MazeTest, ANewDayPutsTheHeroOnThePlayersCellAndNothingWalksAfter) {
  const Grid path = BoardWith({{0, 0}, {0, 1}, {0, 2}});
  OpenWith(Board({0, 0}, path));
  // The new cell has no opened way to it from (0, 0). A day change must place the hero there
  // directly and drop any walk.
  Push(Board({3, 3}, BoardWith({{3, 3}}), REASON_DAYCHANGE));
  Wait(0.1);
  EXPECT_FALSE(View().IsWalking());
  EXPECT_EQ(View().ShownCell(), (MazeCell{3, 3}));
  EXPECT_EQ(Data().GetTargetXY(), (std::pair{3, 3}));
  // A find arriving after the reset must not set the hero walking again.
  Push(SCMazeMoveResult{.result = RET_COIN, .param = 5});
  Wait(0.1);
  EXPECT_EQ(View().ShownCell(), (MazeCell{3, 3}));
  ExpectAt(View().Hero()->Position(), View().TargetAt(3, 3)->BoardPoint());
}

TEST_F(MazeTest, TheBoardShowsCountsArrowsTheBoxHintAndAtMostTenMoves) {
  Grid grid = BoardWith({{2, 2}, {1, 1}});
  grid[0][0].state = STATE_STEP_BOX;
  grid[4][0].state = STATE_STEP_BOMB;
  grid[2][3].state = STATE_STEP;
  SCMazeInfo info = Board({2, 2}, grid);
  // The hinted box is on a cell still hidden in the grid, so its floor and picture can only come
  // from these two fields.
  info.shown_box_x = 3;
  info.shown_box_y = 3;
  info.buy_times = 15;
  info.move_times = 20;
  OpenWith(info);
  EXPECT_EQ(TextOf("MazeView/lbl_box_num"), "1/8");
  EXPECT_EQ(TextOf("MazeView/lbl_jiguan_num"), "1/5");
  EXPECT_EQ(View().EnergyIconCount(), MazeView::kMaxEnergyIcons);
  EXPECT_TRUE(View().TargetAt(3, 3)->FloorIsGreen()) << "the hint";
  EXPECT_NE(View().TargetAt(3, 3)->Box()->PicturePath(), "");
  EXPECT_FALSE(View().TargetAt(4, 4)->FloorIsShown()) << "hidden";
  EXPECT_TRUE(View().TargetAt(2, 3)->FloorIsShown());
  // Arrows on the hidden cells beside the hero; (2, 3) is stepped on.
  EXPECT_EQ(View().TargetAt(2, 1)->Arrow(), ARROW_DIRECTION_DOWN);
  EXPECT_EQ(View().TargetAt(1, 2)->Arrow(), ARROW_DIRECTION_LEFT);
  EXPECT_EQ(View().TargetAt(3, 2)->Arrow(), ARROW_DIRECTION_RIGHT);
  EXPECT_EQ(View().TargetAt(2, 3)->Arrow(), ARROW_DIRECTION_NONE);
  // The data gives a direction to each neighbour, opened or not. It is the view that leaves the
  // arrow off an opened cell, so the two must be checked apart.
  EXPECT_EQ(Data().GetTargetData()[2][3].direction, ARROW_DIRECTION_UP);
  for (const auto& [x, y] : {std::pair(2, 1), std::pair(1, 2), std::pair(3, 2)}) {
    EXPECT_TRUE(View().TargetAt(x, y)->FloorIsShown()) << x << "," << y << ": shown with its arrow";
  }
}

// ---- Buying moves ----

class MazePurchaseTest : public MazeTest {
 protected:
  // No moves left, standing on (2, 2).
  void OpenSpent(int buy_times = 0) {
    SCMazeInfo info = Board({2, 2}, BoardWith({{2, 2}}));
    // Each purchase adds one move, so the moves used have to grow with it to leave none: with 19
    // bought, 10 + 19 - 29 is 0.
    info.move_times = MAZE_FREE_TIME + buy_times;
    info.buy_times = buy_times;
    OpenWith(info);
    // Opening the maze may send requests of its own, and the tests count from zero.
    Sent().Clear();
  }
  void SetGold(int64_t gold) { Push(SCMoneyChange{.gold = gold}); }
};

TEST_F(MazePurchaseTest, WithNoMovesLeftAHiddenCellOffersAMoveAndTheBoughtBoardStepsOnUnasked) {
  SetGold(1000);
  OpenSpent();
  TapCell({2, 3});
  EXPECT_EQ(Sent().Count<CSMoveMaze>(), 0);
  ASSERT_TRUE(IsShown("Alert/btn_ok"));
  EXPECT_TRUE(Shows(Lang("Activity", "BuyAction", 300)));
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSBuyMaze>(), 1);
  EXPECT_TRUE(View().IsPurchasePending());
  // This tap must be dropped and must not replace the remembered cell (2, 3), which the bought
  // move is meant for.
  TapCell({1, 2});
  EXPECT_EQ(Sent().Count<CSMoveMaze>(), 0) << "taps wait while the purchase is pending";
  SCMazeInfo bought = Board({2, 2}, BoardWith({{2, 2}}), REASON_BUY);
  // Ten moves used against ten free and one bought leaves exactly one, enough for the step that
  // the view now sends by itself.
  bought.move_times = MAZE_FREE_TIME;
  bought.buy_times = 1;
  Push(bought);
  Wait(0.1);
  EXPECT_EQ(MovesSent(), (std::vector<MazeCell>{{2, 3}}));
  EXPECT_FALSE(View().IsPurchasePending());
}

TEST_F(MazePurchaseTest, AStepOntoAnOpenedCellNeedsNoMove) {
  OpenSpent();
  Push(Board({2, 2}, BoardWith({{2, 2}, {2, 3}})));
  Wait(0.1);
  TapCell({2, 3});
  EXPECT_EQ(MovesSent(), (std::vector<MazeCell>{{2, 3}}));
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
}

// The server judges every purchase: one with no price goes out unasked and waits for its board;
// one the gold cannot pay goes out too, and nothing waits for it.
TEST_F(MazePurchaseTest, APurchaseIsAlwaysLeftToTheServer) {
  struct Case {
    int buy_times;
    int64_t gold;
    bool asks;
    bool waits;
  };
  // With 19 bought the next price is 0, so there is nothing to confirm. With none bought the price
  // is 300, and 299 gold is one short.
  const Case cases[] = {{19, 0, false, true}, {0, 299, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buy_times);
    SetGold(c.gold);
    OpenSpent(c.buy_times);
    TapCell({2, 3});
    EXPECT_EQ(IsShown("Alert/btn_ok"), c.asks);
    if (c.asks) Tap("Alert/btn_ok");
    EXPECT_EQ(Sent().Count<CSBuyMaze>(), 1);
    EXPECT_EQ(View().IsPurchasePending(), c.waits);
    // Closing the view lets the next case start without this one's pending purchase or remembered
    // cell.
    View().Close();
    Wait(0.5);
  }
}

TEST_F(MazePurchaseTest, ARefusedPurchaseStopsWaitingOnAnotherBoardOrAfterAWhile) {
  SetGold(1000);
  for (const bool by_board : {true, false}) {
    OpenSpent();
    TapCell({2, 3});
    Tap("Alert/btn_ok");
    ASSERT_TRUE(View().IsPurchasePending());
    if (by_board) {
      // Only a board with the buy reason confirms a purchase. This one has another reason and
      // still leaves no moves, so it must end the waiting as a refusal.
      SCMazeInfo other = Board({2, 2}, BoardWith({{2, 2}}), REASON_DEFAULT);
      other.move_times = MAZE_FREE_TIME;
      Push(other);
      Wait(0.1);
    } else {
      // With no answer at all the wait runs out by itself, and the extra 0.2 keeps the check clear
      // of the exact limit.
      Wait(MazeView::kPurchaseWait + 0.2);
    }
    EXPECT_FALSE(View().IsPurchasePending()) << by_board;
    TapCell({2, 3});
    // A repeated tap on one cell is normally swallowed, so giving up on the purchase must also
    // forget the cell.
    EXPECT_TRUE(IsShown("Alert/btn_ok")) << "the same cell may be tried again";
    Tap("Alert/btn_cancel");
    View().Close();
    Wait(0.5);
  }
}

// ---- Score rewards and history ----

TEST_F(MazeTest, EveryRewardTapClaimsWhateverItsState) {
  SCMazeInfo info = Board({0, 0}, BoardWith({{0, 0}}));
  // A score of 5 makes the reward at 4 claimable and leaves the one at 6 out of reach, while bit 2
  // marks the one at 8 as fetched.
  info.jifen = 5;
  info.jifen_reward_flag = 1U << 2;
  Push(info);
  Ctrl().OpenIntegral();
  Wait(0.5);
  ASSERT_TRUE(IsShown("MazeIntegralView/ph_listview"));
  Sent().Clear();
  // Claimable, not yet reached, fetched.
  for (const char* need : {"X4", "X6", "X8"}) {
    Play(Format("tap MazeIntegralView/\"%s\"", need));
  }
  std::vector<int> claimed;
  for (const CSFetchMazeJifenReward& claim : Sent().All<CSFetchMazeJifenReward>()) {
    claimed.push_back(claim.seq);
  }
  // Each tap sends the seq of its row, in the order tapped. The view does not filter by status.
  EXPECT_EQ(claimed, (std::vector<int>{0, 1, 2}));
}

TEST_F(MazeTest, TheHistoryListShowsEachFind) {
  OpenWith(Board({0, 0}, BoardWith({{0, 0}})));
  Push(SCMazeMoveResult{.result = RET_MOVE_TIMES, .param = 2});
  Push(SCMazeMoveResult{.result = RET_COIN, .param = 300});
  Wait(0.2);
  Tap("MazeView/layout_btn_history");
  // The name is looked up by the result code and the number is the message's param, so 300 must
  // stand beside the coin's text and 2 beside that of the moves.
  EXPECT_TRUE(Shows(Format("%s x%d", LangAt("Maze", "ResultStr", RET_COIN), 300)));
  EXPECT_TRUE(Shows(Format("%s x%d", LangAt("Maze", "ResultStr", RET_MOVE_TIMES), 2)));
}

}  // namespace
}  // namespace corvanth
