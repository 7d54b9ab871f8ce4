// Our path-finder beside Boost.Graph's A*, on the same searches over 256 x 256 maps.

#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <numbers>
#include <random>

#include "benchmarks.h"
#include "engine/map/path_finder.h"

namespace corvanth::bench {
namespace {

constexpr int kSide = 256;
constexpr size_t kSearchCount = 100;
constexpr int kRounds = 7;

enum class Terrain { kRooms, kObstacles };

// A map and the searches to run on it, each known to have a path.
struct Course {
  PathFinder grid{kSide, kSide};
  std::vector<std::pair<TilePos, TilePos>> searches;
};

// The standard fixes the numbers that mt19937 yields but not those of its distributions, so taking
// the remainder gives the same maps with every standard library.
int Below(std::mt19937& random, int limit) { return static_cast<int>(random() % limit); }

// Goes row by row. A rectangle may run past the edge of the map, as an obstacle 10 wide at x = 250
// does, and those tiles are handed to SetOpen too.
void Fill(PathFinder& grid, TilePos corner, int width, int height, bool open) {
  for (int i = 0; i < width * height; ++i) {
    grid.SetOpen({corner.x + i % width, corner.y + i / width}, open);
  }
}

// Opens rooms in a grid that must start closed, since the walls are simply the tiles never opened.
// Each room covers 16 by 16 tiles, with its walls along the first column and row and 15 by 15
// tiles inside.
void BuildRooms(PathFinder& grid, std::mt19937& random) {
  constexpr int kRoom = 16;
  constexpr int kDoor = 3;
  for (int y = 0; y < kSide; y += kRoom) {
    for (int x = 0; x < kSide; x += kRoom) {
      Fill(grid, {x + 1, y + 1}, kRoom - 1, kRoom - 1, true);
      // A pillar of 3 by 3 tiles begins 3 to 10 tiles in and so ends by tile 12, which leaves a
      // way round it on every side. The braces fix the order of the two draws, x before y.
      Fill(grid, {x + 3 + Below(random, 8), y + 3 + Below(random, 8)}, 3, 3, false);
      // Four walls in five get a door. It begins at tile 1 to 12 and is three long, so it ends by
      // tile 14 and stays within this room's wall.
      if (Below(random, 5) > 0) Fill(grid, {x, y + 1 + Below(random, 12)}, 1, kDoor, true);
      if (Below(random, 5) > 0) Fill(grid, {x + 1 + Below(random, 12), y}, kDoor, 1, true);
    }
  }
}

void BuildObstacles(PathFinder& grid, std::mt19937& random) {
  Fill(grid, {0, 0}, kSide, kSide, true);
  for (int i = 0; i < 600; ++i) {
    const TilePos corner{Below(random, kSide), Below(random, kSide)};
    // Drawn in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed, and two draws in one call could swap width and height.
    const int width = 1 + Below(random, 10);
    Fill(grid, corner, width, 1 + Below(random, 10), false);
  }
}

Course MakeCourse(Terrain terrain) {
  // A fixed seed, so that every run races over the same maps and searches.
  std::mt19937 random(1);
  Course course;
  (terrain == Terrain::kRooms ? BuildRooms : BuildObstacles)(course.grid, random);
  while (course.searches.size() < kSearchCount) {
    const TilePos from{Below(random, kSide), Below(random, kSide)};
    const TilePos to{Below(random, kSide), Below(random, kSide)};
    // Pairs with no path between them are drawn again, so that both finders always have a goal to
    // reach.
    if (course.grid.IsOpen(from) && !course.grid.Find(from, to).empty()) {
      course.searches.emplace_back(from, to);
    }
  }
  return course;
}

// Boost at its best: its most compact graph, and working memory that is kept between searches.
class BoostFinder {
 public:
  explicit BoostFinder(const PathFinder& grid) {
    std::vector<std::pair<size_t, size_t>> edges;
    std::vector<Step> steps;
    // Each tile has nine candidates, itself and its neighbours. For i = 14 the tile is 14 / 9 = 1,
    // the step across is 14 % 3 - 1 = 1 and the step down is 14 / 3 % 3 - 1 = 0, so the edge leads
    // from tile 1 to tile 2. Tiles are taken in rising order, which leaves the edges sorted by
    // source, as edges_are_sorted demands.
    for (int i = 0; i < kSide * kSide * 9; ++i) {
      const TilePos from = Tile(i / 9);
      const TilePos to{from.x + i % 3 - 1, from.y + i / 3 % 3 - 1};
      // A diagonal step needs both tiles beside it open, so no path cuts a corner. For a straight
      // step these two are just its own ends.
      const bool clear = grid.IsOpen({from.x, to.y}) && grid.IsOpen({to.x, from.y});
      if (from == to || !clear || !grid.IsOpen(from) || !grid.IsOpen(to)) continue;
      edges.emplace_back(Vertex(from), Vertex(to));
      steps.push_back({std::sqrt(DistanceSquared(from, to))});
    }
    graph_ = Graph(boost::edges_are_sorted, edges.begin(), edges.end(), steps.begin(), kVertices);
  }

  // Gives the length of the shortest path. The goal must be reachable for the result to mean
  // anything, which MakeCourse sees to.
  double Length(TilePos from, TilePos to) {
    const auto estimate = [to](size_t vertex) {
      const int dx = std::abs(Tile(vertex).x - to.x);
      const int dy = std::abs(Tile(vertex).y - to.y);
      // The length on an empty map: diagonal steps for the shorter side, straight ones for the
      // rest. With dx 5 and dy 3 it is 5 + 0.414 * 3, about 6.24. It never exceeds the true
      // length, which A* needs to find the shortest path.
      return std::max(dx, dy) + (std::numbers::sqrt2 - 1) * std::min(dx, dy);
    };
    try {
      boost::astar_search(graph_, Vertex(from), estimate,
                          boost::weight_map(get(&Step::length, graph_))
                              .predecessor_map(parents_.data())
                              .distance_map(distances_.data())
                              .rank_map(ranks_.data())
                              .color_map(colours_.data())
                              .visitor(StopAtGoal{{}, Vertex(to)}));
    } catch (const Arrived&) {
      // The only way that Boost offers to end a search.
    }
    return distances_[Vertex(to)];
  }

 private:
  struct Step {
    double length = 0;
  };
  using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, Step>;
  struct Arrived {};
  struct StopAtGoal : boost::default_astar_visitor {
    size_t goal = 0;
    void examine_vertex(size_t vertex, const Graph&) const {
      // A vertex is examined when it leaves the queue, and by then its distance is final. Stopping
      // when the goal is first discovered could give too long a path.
      if (vertex == goal) throw Arrived();
    }
  };

  static constexpr size_t kVertices = size_t{kSide} * kSide;
  static size_t Vertex(TilePos tile) { return static_cast<size_t>(tile.y) * kSide + tile.x; }
  static TilePos Tile(size_t vertex) {
    return {static_cast<int>(vertex % kSide), static_cast<int>(vertex / kSide)};
  }

  Graph graph_;
  // Sized in parentheses, because braces would make a vector with the single element kVertices.
  // The colours below can use braces, as a number does not turn into their enum by itself.
  std::vector<size_t> parents_ = std::vector<size_t>(kVertices);
  std::vector<double> distances_ = std::vector<double>(kVertices);
  std::vector<double> ranks_ = std::vector<double>(kVertices);
  std::vector<boost::default_color_type> colours_{kVertices};
};

void Race(Report& report, Terrain terrain) {
  Course course = MakeCourse(terrain);
  BoostFinder reference(course.grid);
  Samples ours;
  Samples boost;
  std::vector<double> lengths;
  std::vector<double> boost_lengths;
  // Both finders run all the searches in every round, turn about, and the median round counts. The
  // lengths are cleared each time, so those of the last round are left to compare.
  for (int round = 0; round < kRounds; ++round) {
    lengths.clear();
    boost_lengths.clear();
    ours.Add(Timed([&] {
      for (const auto& [from, to] : course.searches) {
        lengths.push_back(PathLength(course.grid.Find(from, to)));
      }
    }));
    boost.Add(Timed([&] {
      for (const auto& [from, to] : course.searches) {
        boost_lengths.push_back(reference.Length(from, to));
      }
    }));
  }
  int different = 0;
  for (size_t i = 0; i < kSearchCount; ++i) {
    // The two add up their steps in different ways, so a tiny difference from rounding is let
    // through.
    if (std::abs(lengths[i] - boost_lengths[i]) > 1e-3) ++different;
  }
  Report::Figure("ours", ours.Median(), "ms");
  Report::Figure("Boost.Graph's A*", boost.Median(), "ms");
  report.AtLeast("faster by", boost.Median() / ours.Median(), 3, "times");
  // With a limit of 0, a single path of another length misses the target, so speed cannot be
  // bought with longer paths.
  report.AtMost("paths of another length", different, 0, "");
}

}  // namespace

void MeasurePaths(Report& report) {
  Report::Heading("100 paths on a 256 by 256 map of rooms");
  Race(report, Terrain::kRooms);
  Report::Heading("100 paths on a 256 by 256 map of obstacles");
  Race(report, Terrain::kObstacles);
}

}  // namespace corvanth::bench
