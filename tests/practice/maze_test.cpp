/*
 * Walks the maze through the client, from the veteran's opened cells to an empty move counter, a
 * bought move and a new day. Requests go out through MazeCtrl, and the helpers read the board back
 * from its data, so a step counts only once the server's answer has changed a cell. The stages
 * build on one another: the purchase is tested with no moves left, and the reset with a purchase
 * to clear.
 */
#include "features/events/maze/maze_ctrl.h"
#include "features/events/maze/maze_view.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using MazePracticeTest = PracticeTest;

const MazeVo& Vo() { return MazeCtrl::Instance().Data().GetMazeVo(); }
int StateAt(int x, int y) { return MazeCtrl::Instance().Data().GetTargetData()[x][y].state; }
// Adds both kinds of gold, so the price check holds whichever of them pays.
int64_t AllGold() {
  const RoleInfo& info = RoleData::Instance().GetRoleInfo();
  return info.gold + info.bind_gold;
}

int HiddenCells() {
  int hidden = 0;
  for (int x = 0; x < ONE_SIDE_COUNT; ++x) {
    for (int y = 0; y < ONE_SIDE_COUNT; ++y) hidden += StateAt(x, y) == STATE_NONE ? 1 : 0;
  }
  return hidden;
}

constexpr std::pair<int, int> kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A hidden cell beside an opened one, if any is left.
std::optional<MazeCell> NextStep() {
  for (int x = 0; x < ONE_SIDE_COUNT; ++x) {
    for (int y = 0; y < ONE_SIDE_COUNT; ++y) {
      if (StateAt(x, y) != STATE_NONE) continue;
      for (const auto& [dx, dy] : kSides) {
        // OnBoard must come first, as StateAt indexes the board unchecked; from x = 0 the side
        // {-1, 0} would read column -1.
        if (MazeData::OnBoard(x + dx, y + dy) && StateAt(x + dx, y + dy) != STATE_NONE) {
          return MazeCell{x, y};
        }
      }
    }
  }
  return std::nullopt;
}

TEST_F(MazePracticeTest, StepsSpendMovesOnlyBesideThePathAndANewDayResetsTheBoard) {
  Play("enter veteran");
  MazeCtrl::SendQueryMaze();
  ASSERT_TRUE(WaitFor([] { return MazeCtrl::Instance().Data().BoardCount() > 0; }, 10));
  EXPECT_EQ((MazeCell{Vo().curr_x, Vo().curr_y}), (MazeCell{2, 2}));
  // The board has 25 cells: the start and two more are open, which leaves 22.
  EXPECT_EQ(HiddenCells(), 22) << "the veteran has opened two cells beside the start";

  MazeCtrl::SendMoveMaze(0, 0);
  Wait(1);
  EXPECT_EQ(StateAt(0, 0), STATE_NONE) << "not beside the path";

  // Step on until the moves are spent; a further step is refused.
  for (int guard = 0; guard < 20 && MazeCtrl::Instance().Data().GetDayCounter() > 0; ++guard) {
    const std::optional<MazeCell> next = NextStep();
    ASSERT_TRUE(next);
    MazeCtrl::SendMoveMaze(next->x, next->y);
    ASSERT_TRUE(WaitFor([next] { return StateAt(next->x, next->y) != STATE_NONE; }, 5));
    EXPECT_EQ((MazeCell{Vo().curr_x, Vo().curr_y}), *next);
  }
  ASSERT_EQ(MazeCtrl::Instance().Data().GetDayCounter(), 0);
  const int hidden = HiddenCells();
  // Picks a cell that does touch the path, so that the lack of moves is the only reason left to
  // refuse it.
  const std::optional<MazeCell> refused = NextStep();
  ASSERT_TRUE(refused);
  MazeCtrl::SendMoveMaze(refused->x, refused->y);
  Wait(1);
  EXPECT_EQ(HiddenCells(), hidden);

  // Read before buying, so the 300 is measured against the balance the purchase starts from.
  const int64_t gold = AllGold();
  MazeCtrl::SendBuyMaze();
  ASSERT_TRUE(WaitFor([] { return Vo().buy_times == 1; }, 5));
  EXPECT_EQ(Vo().reason, REASON_BUY);
  EXPECT_EQ(MazeCtrl::Instance().Data().GetDayCounter(), 1);
  ASSERT_TRUE(WaitFor([gold] { return AllGold() == gold - 300; }, 5));

  Play("/gm mazenewday:");
  ASSERT_TRUE(WaitFor([] { return Vo().reason == REASON_DAYCHANGE; }, 5));
  EXPECT_EQ(Vo().move_times, 0);
  EXPECT_EQ(Vo().buy_times, 0);
  // Of 25 cells only one stays open, so the cells opened earlier are hidden again.
  EXPECT_EQ(HiddenCells(), 24);
}

}  // namespace
}  // namespace corvanth
