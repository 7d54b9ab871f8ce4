/*
 * Checks the path finder against a plain Dijkstra search on random grids, then its handling of odd
 * arguments and its test for open lines. CanStep holds the rule for a single step and serves both
 * the reference search and the check of found paths, so the two agree on what is allowed.
 */
#include "engine/map/path_finder.h"

#include <gmock/gmock.h>

#include <limits>
#include <queue>
#include <random>

namespace corvanth {
namespace {

constexpr int kWidth = 37;
constexpr int kHeight = 29;

// A diagonal step needs both tiles beside it open as well, so no corner is cut. For a straight
// step one of those is the tile it starts from, which must therefore be open too.
bool CanStep(const PathFinder& grid, TilePos from, int dx, int dy) {
  return grid.IsOpen({from.x + dx, from.y + dy}) && grid.IsOpen({from.x + dx, from.y}) &&
         grid.IsOpen({from.x, from.y + dy});
}

std::optional<double> Dijkstra(const PathFinder& grid, TilePos from, TilePos to, int range) {
  std::set<TilePos> done;
  // The queue gives out its largest entry first, so costs go in negated to get the shortest one.
  std::priority_queue<std::pair<double, TilePos>> queue;
  for (queue.emplace(0, from); !queue.empty();) {
    const auto [negated, tile] = queue.top();
    queue.pop();
    // A tile may be queued several times; its first time out is its shortest, and later ones are
    // dropped.
    if (!done.insert(tile).second) continue;
    if (DistanceSquared(tile, to) <= range * range) return -negated;
    // The nine ways map to steps from -1 to 1: way 5 gives dx 1 and dy 0. Way 4 stays in place and
    // is dropped as already done.
    for (int way = 0; way < 9; ++way) {
      const int dx = way % 3 - 1;
      const int dy = way / 3 - 1;
      if (!CanStep(grid, tile, dx, dy)) continue;
      queue.emplace(negated - std::hypot(dx, dy), TilePos{tile.x + dx, tile.y + dy});
    }
  }
  return std::nullopt;
}

bool IsLegal(const PathFinder& grid, std::span<const TilePos> path) {
  for (size_t i = 1; i < path.size(); ++i) {
    const int dx = std::clamp(path[i].x - path[i - 1].x, -1, 1);
    const int dy = std::clamp(path[i].y - path[i - 1].y, -1, 1);
    // Paths hold only their turning points, so each stretch is walked tile by tile. One that isn't
    // straight or diagonal misses its end and fails where it leaves the open tiles.
    for (TilePos at = path[i - 1]; at != path[i]; at = {at.x + dx, at.y + dy}) {
      if (!CanStep(grid, at, dx, dy)) return false;
    }
  }
  return true;
}

PathFinder RandomGrid(std::mt19937& random, unsigned percent_closed) {
  PathFinder grid(kWidth, kHeight);
  for (int i = 0; i < kWidth * kHeight; ++i) {
    grid.SetOpen({i % kWidth, i / kWidth}, random() % 100 >= percent_closed);
  }
  return grid;
}

TEST(PathFinder, IsAsShortAsDijkstraAndCutsNoCorners) {
  std::mt19937 random(7);
  const auto any_tile = [&] {
    return TilePos{static_cast<int>(random() % kWidth), static_cast<int>(random() % kHeight)};
  };
  int found = 0;
  for (unsigned closed = 0; closed < 45; ++closed) {
    PathFinder grid = RandomGrid(random, closed);
    for (int search = 0; search < 12; ++search) {
      const TilePos from = any_tile();
      const TilePos to = any_tile();
      // Even searches have range 0, odd ones their own number: 0, 1, 0, 3 and so on.
      const int range = search % 2 * search;
      grid.SetOpen(from, true);
      const std::optional<double> shortest = Dijkstra(grid, from, to, range);
      const std::span<const TilePos> path = grid.Find(from, to, range);
      ASSERT_EQ(!path.empty(), shortest.has_value());
      if (!shortest) continue;
      ++found;
      EXPECT_NEAR(PathLength(path), *shortest, 1e-4);
      EXPECT_EQ(path.front(), from);
      EXPECT_LE(DistanceSquared(path.back(), to), range * range);
      EXPECT_TRUE(IsLegal(grid, path));
    }
  }
  // Of 540 searches more than 300 must find a way, or the checks above would prove little.
  EXPECT_GT(found, 300);
}

TEST(PathFinder, TakesAnyTileAndRangeFromOutside) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  std::mt19937 random(1);
  PathFinder grid = RandomGrid(random, 0);
  EXPECT_TRUE(grid.Find({-1, 0}, {3, 3}).empty());
  EXPECT_TRUE(grid.Find({3, 3}, {kHuge, -kHuge}, 5).empty());
  // The start is already in range, so the path is that one tile.
  EXPECT_EQ(grid.Find({3, 3}, {20, 20}, kHuge).size(), 1U);
  // A negative range counts as 0.
  EXPECT_EQ(grid.Find({3, 3}, {3, 9}, -4).back(), (TilePos{3, 9}));
  EXPECT_EQ(grid.Find({9, 3}, {-2, 3}, 2).back(), (TilePos{0, 3}));
}

TEST(PathFinder, ALineMayNotGrazeACorner) {
  std::mt19937 random(1);
  PathFinder grid = RandomGrid(random, 0);
  grid.SetOpen({2, 1}, false);
  // The diagonal passes the corner between (1, 1) and (2, 2), which the closed tile touches.
  EXPECT_FALSE(grid.IsLineOpen({0, 0}, {4, 4}));
  EXPECT_FALSE(grid.IsLineOpen({5, 2}, {0, 0}));
  EXPECT_TRUE(grid.IsLineOpen({0, 0}, {2, 4}));
  EXPECT_TRUE(grid.IsLineOpen({0, 0}, {9, 0}));
}

}  // namespace
}  // namespace corvanth
