#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/geometry.h"

namespace corvanth {

// Shortest eight-direction paths that cut no corners, over a grid of open and closed tiles.
//
// It is A* over jump points: of the many equally short ways across open ground only one is
// followed, and only tiles where that way can turn enter the queue. All memory is taken up front.
class PathFinder {
 public:
  // Every tile starts closed.
  PathFinder(int width, int height);

  void SetOpen(TilePos tile, bool open);
  // False outside the grid.
  bool IsOpen(TilePos tile) const { return Inside(tile) && Passable(Index(tile)); }

  // The start, the turning points and the end of a shortest path to any open tile within `range`
  // tiles (in a straight line) of `to`. Only the start when that is near enough already, and empty
  // when there is no path. The next search overwrites the result.
  std::span<const TilePos> Find(TilePos from, TilePos to, int range = 0);

  // Whether the straight line between two tiles' centres touches only open tiles.
  bool IsLineOpen(TilePos from, TilePos to) const;

 private:
  enum Cell : uint8_t { kClosed, kOpen, kGoal };

  struct Visit {
    double cost = 0;
    int parent = 0;
    uint32_t search = 0;  // The other fields count only in the search of this number.
  };

  struct Candidate {
    float estimate = 0;
    int cell = 0;
    double cost = 0;

    bool operator<(const Candidate& other) const { return estimate > other.estimate; }
  };

  bool Inside(TilePos tile) const {
    return tile.x >= 0 && tile.y >= 0 && tile.x < width_ && tile.y < height_;
  }
  int Index(TilePos tile) const { return (tile.y + 1) * stride_ + tile.x + 1; }
  TilePos Tile(int cell) const { return {cell % stride_ - 1, cell / stride_ - 1}; }
  bool Passable(int cell) const { return cells_[cell] != kClosed; }

  bool MarkGoals(Cell mark);
  void Search(int start);
  void Expand(int cell);
  void Offer(int cell, int parent);
  int JumpStraight(int cell, int step, int side) const;
  int JumpDiagonally(int cell, int step_x, int step_y) const;
  void TraceBack(int end);

  int width_;
  int height_;
  int stride_;  // A closed border surrounds the grid, so that scans need no bounds checks.
  std::vector<Cell> cells_;
  std::vector<Visit> visits_;
  std::vector<Candidate> queue_;
  std::vector<TilePos> path_;
  uint32_t search_ = 0;
  TilePos target_;
  int range_ = 0;
};

// The length in tiles of the straight legs between the points.
double PathLength(std::span<const TilePos> points);

}  // namespace corvanth
