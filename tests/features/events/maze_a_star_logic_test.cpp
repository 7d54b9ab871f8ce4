/*
 * Checks the maze's path search on its 5 by 5 board, from the bottom up: the mapping between cells
 * and indices, the cost-ordered list that the search keeps its nodes in, and then whole searches.
 * A search has three outcomes that callers must tell apart: a failed result for a bad index, false
 * for an end out of reach, and true for a route found.
 */
#include <gtest/gtest.h>

#include "features/events/maze/maze_a_star_logic.h"

namespace corvanth {
namespace {

TEST(MazeAStarLogicTest, IndicesRunByXThenY) {
  // An index is x * 5 + y, so (4, 4) gives 24 and (1, 2) gives 7. A node stores the remainder in
  // iX and the quotient in iY, which swaps the two.
  EXPECT_EQ(PointToIndex(4, 4), 24);
  EXPECT_EQ(PointToIndex(1, 2), 7);
  EXPECT_EQ(IndexToPoint(7), (AStarPoint{1, 2}));
  const CMapNode node = CMapNode::Create(7);
  EXPECT_EQ(node.iX, 2) << "iX is the cell's y";
  EXPECT_EQ(node.iY, 1);
}

TEST(MazeAStarLogicTest, ANodeOfEqualCostGoesInFrontAndDeletionUnlinks) {
  // The list links the nodes themselves, so they must outlive it and stay in place. Adding costs
  // 2, 1, 2, 3 gives 0, then 1 0, then 1 2 0, then 1 2 0 3.
  std::array<CMapNode, 4> nodes = {CMapNode::Create(0), CMapNode::Create(1), CMapNode::Create(2),
                                   CMapNode::Create(3)};
  const double costs[] = {2, 1, 2, 3};
  HashNode list;
  for (size_t i = 0; i < nodes.size(); ++i) {
    nodes[i].iFCost = costs[i];
    list.AddNode(nodes[i]);
  }
  std::vector<int> order;
  for (const CMapNode* node : list.Nodes()) order.push_back(node->iIndex);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 3}));
  EXPECT_TRUE(list.DeleteNode(nodes[2]));
  EXPECT_EQ(nodes[2].GetINext(), nullptr);
  EXPECT_EQ(list.Nodes().size(), 3U);
  // Deleting a node twice is reported as a failure and leaves the list as it was.
  const Result<> again = list.DeleteNode(nodes[2]);
  ASSERT_FALSE(again);
  EXPECT_EQ(again.Message(), "The Node you deleted is not in the list !");
}

TEST(MazeAStarLogicTest, AnIndexOffTheBoardFails) {
  MazeAStarLogic search;
  // Valid indices run from 0 to 24, so -1 and 25 are the nearest values outside. Each case spoils
  // one index only, which fixes the message to expect.
  const std::tuple<int, int, std::string> cases[] = {{-1, 3, "StartIndex Out Off bound "},
                                                     {25, 3, "StartIndex Out Off bound "},
                                                     {3, -1, "EndIndex Out Off bound "},
                                                     {3, 25, "EndIndex Out Off bound "}};
  for (const auto& [start, end, message] : cases) {
    const Result<bool> found = search.FindPath({}, start, end);
    ASSERT_FALSE(found);
    EXPECT_EQ(found.Message(), message);
  }
}

TEST(MazeAStarLogicTest, ABarrierEndIsMetFromABesideCellAndTheRouteMarked) {
  MazeAStarLogic search;
  const std::vector<AStarPoint> barriers = {{2, 2}, {1, 1}};
  // The end is itself a barrier, yet it counts as reached from a neighbour. In the drawing a row
  // is an x and a column is a y. The step from (1, 0) to (2, 1) is diagonal, the start is left
  // unmarked, and the end shows K in place of its barrier mark.
  const Result<bool> found = search.FindPath(barriers, PointToIndex(0, 0), PointToIndex(2, 2));
  ASSERT_TRUE(found);
  EXPECT_TRUE(*found);
  // Nearest to the end first: (1, 0), then (2, 1), which touches the end.
  const std::vector<std::string> rows = {"O O O O O ", "K X O O O ", "O K K O O ", "O O O O O ",
                                         "O O O O O "};
  EXPECT_EQ(search.DrawLines(), rows);
}

TEST(MazeAStarLogicTest, AnEndOutOfReachEmptiesTheOpenListAndReportsEveryExpandedCell) {
  MazeAStarLogic search;
  // A wall across x = 2 with no gap.
  std::vector<AStarPoint> wall;
  for (int y = 0; y < 5; ++y) wall.push_back({2, y});
  for (int y = 0; y < 5; ++y) wall.push_back({3, y});
  std::vector<AStarPoint> expanded;
  const Result<bool> found =
      search.FindPath(wall, PointToIndex(0, 0), PointToIndex(4, 4),
                      [&expanded](const std::vector<AStarPoint>& cells) { expanded = cells; });
  ASSERT_TRUE(found);
  EXPECT_FALSE(*found);
  // Two columns of five cells can be reached, the start among them, so the callback must receive
  // all 10.
  EXPECT_EQ(expanded.size(), 10U) << "the two columns before the wall";
  for (const AStarPoint& cell : expanded) EXPECT_LT(cell.x, 2);
  for (const int mark : search.DrawMap()) EXPECT_NE(mark, ASTAR_ROUTE);
}

TEST(MazeAStarLogicTest, AStartThatIsItsOwnEndStopsAtOnce) {
  MazeAStarLogic search;
  const Result<bool> found = search.FindPath({}, 12, 12);
  ASSERT_TRUE(found);
  EXPECT_TRUE(*found);
  // Index 12 is the cell (2, 2). The start is closed as the only node and the search ends there,
  // with no route to mark.
  EXPECT_EQ(search.CloseHash().Nodes().size(), 1U);
  for (const int mark : search.DrawMap()) EXPECT_NE(mark, ASTAR_ROUTE);
}

}  // namespace
}  // namespace corvanth
