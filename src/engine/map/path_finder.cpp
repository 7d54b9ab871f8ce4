/*
 * Finds shortest paths in eight directions by jump point search, which queues only tiles where a
 * path may have to turn. Find marks the tiles in range as goals, Search takes the most promising
 * candidate from a heap, Expand chooses directions, the two jumps look along them, and Offer
 * records what they reach. TraceBack then follows the parents to the start. All searches share the
 * same buffers, so a returned path lasts only until the next Find, and one object can run only one
 * search at a time.
 */
#include "engine/map/path_finder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/maths.h"

namespace corvanth {
namespace {

// A corner of the border, which no scan can reach.
constexpr int kNoCell = 0;
// Walking in eight directions is at most this much longer than the straight line.
constexpr double kLongestDetour = 1.0824;

int Sign(int number) { return (number > 0) - (number < 0); }

double EightWayDistance(TilePos a, TilePos b) {
  const double dx = std::abs(static_cast<double>(a.x) - b.x);
  const double dy = std::abs(static_cast<double>(a.y) - b.y);
  return std::max(dx, dy) + (std::numbers::sqrt2 - 1) * std::min(dx, dy);
}

}  // namespace

// A closed border surrounds the map, so scans stop there without checking coordinates. A map 10
// wide has rows of 12 cells.
PathFinder::PathFinder(int width, int height)
    : width_(width),
      height_(height),
      stride_(width + 2),
      cells_(static_cast<size_t>(stride_) * (height + 2), kClosed),
      visits_(cells_.size()) {
  queue_.reserve(cells_.size());
  path_.reserve(cells_.size());
}

void PathFinder::SetOpen(TilePos tile, bool open) {
  if (Inside(tile)) cells_[Index(tile)] = open ? kOpen : kClosed;
}

std::span<const TilePos> PathFinder::Find(TilePos from, TilePos to, int range) {
  path_.clear();
  if (!Inside(from)) return path_;
  target_ = to;
  range_ = std::max(range, 0);
  if (DistanceSquared(from, to) <= static_cast<double>(range_) * range_) {
    path_.push_back(from);
  } else if (MarkGoals(kGoal)) {
    // The goals must be opened again afterwards, or the next search would stop at them. Target and
    // range stay unchanged in between, so the same tiles are found.
    Search(Index(from));
    MarkGoals(kOpen);
  }
  return path_;
}

// Marks the open tiles in range of the target, and tells whether there are any.
bool PathFinder::MarkGoals(Cell mark) {
  const auto reach = [this](int centre, int side, int limit) {
    // Widened to 64 bits so that a huge range cannot overflow. A target at 5 with range 10 starts
    // at 0 instead of -5; a target far outside leaves just an edge tile, which the distance test
    // turns down.
    return std::clamp(ClampToInt(centre + int64_t{side} * range_), 0, limit - 1);
  };
  bool any = false;
  for (int y = reach(target_.y, -1, height_); y <= reach(target_.y, 1, height_); ++y) {
    for (int x = reach(target_.x, -1, width_); x <= reach(target_.x, 1, width_); ++x) {
      const bool near = DistanceSquared({x, y}, target_) <= static_cast<double>(range_) * range_;
      if (!near || !Passable(Index({x, y}))) continue;
      cells_[Index({x, y})] = mark;
      any = true;
    }
  }
  return any;
}

void PathFinder::Search(int start) {
  // Visits count only if they carry the current number, so nothing needs clearing between searches
  // until the number comes round to 0 and old marks could match again.
  if (++search_ == 0) {
    std::ranges::fill(visits_, Visit{});
    search_ = 1;
  }
  // The start is its own parent. That gives Expand no direction, so it looks all ways, and tells
  // TraceBack where to end.
  visits_[start] = {0, start, search_};
  queue_.assign(1, {.cell = start});
  while (!queue_.empty()) {
    std::pop_heap(queue_.begin(), queue_.end());
    const Candidate best = queue_.back();
    queue_.pop_back();
    // Offer leaves older entries in the heap when it finds a cheaper way; they are passed over
    // here.
    if (best.cost > visits_[best.cell].cost) continue;
    if (cells_[best.cell] == kGoal) return TraceBack(best.cell);
    Expand(best.cell);
  }
}

void PathFinder::Expand(int cell) {
  const auto straight = [&](int step, int side) { Offer(JumpStraight(cell, step, side), cell); };
  const auto diagonal = [&](int a, int b) { Offer(JumpDiagonally(cell, a, b), cell); };
  const TilePos here = Tile(cell);
  const TilePos parent = Tile(visits_[cell].parent);
  const int step_x = Sign(here.x - parent.x);
  const int step_y = Sign(here.y - parent.y) * stride_;

  if (step_x == 0 && step_y == 0) {
    for (const int sign : {-1, 1}) {
      straight(sign, stride_);
      straight(sign * stride_, 1);
      diagonal(sign, stride_);
      diagonal(sign, -stride_);
    }
  } else if (step_x != 0 && step_y != 0) {
    straight(step_x, step_y);
    straight(step_y, step_x);
    diagonal(step_x, step_y);
  } else {
    const int step = step_x + step_y;
    const int across = step_x != 0 ? stride_ : 1;
    straight(step, across);
    // Turning is worth it only where the tile beside the previous one is closed. With rows of 12,
    // going right through cell 50 looks at 61 and 37.
    for (const int side : {-across, across}) {
      if (Passable(cell - step + side)) continue;  // An earlier turn gets there as quickly.
      straight(side, step);
      diagonal(step, side);
    }
  }
}

void PathFinder::Offer(int cell, int parent) {
  if (cell == kNoCell) return;
  const TilePos tile = Tile(cell);
  const double cost = visits_[parent].cost + EightWayDistance(Tile(parent), tile);
  Visit& visit = visits_[cell];
  // Equal ways added up in a different order can differ in the last digits, and must not count as
  // better.
  constexpr double kRounding = 1e-9;
  if (visit.search == search_ && visit.cost <= cost + kRounding) return;
  visit = {cost, parent, search_};
  // Must not exceed what is really left, or a longer path could win. A goal may lie the whole
  // range nearer than the target, and by eight-way steps that is up to 1.0824 times as much: 10
  // tiles away with range 2 gives 10 - 2.16 = 7.84.
  const double rest = std::max(0.0, EightWayDistance(tile, target_) - range_ * kLongestDetour);
  queue_.push_back({static_cast<float>(cost + rest), cell, cost});
  std::push_heap(queue_.begin(), queue_.end());
}

// The next tile ahead that is a goal, or where a wall at either side ends.
int PathFinder::JumpStraight(int cell, int step, int side) const {
  const Cell* at = &cells_[cell];
  bool left_was_open = at[side] != kClosed;
  bool right_was_open = at[-side] != kClosed;
  for (at += step; *at == kOpen; at += step) {
    const bool left_open = at[side] != kClosed;
    const bool right_open = at[-side] != kClosed;
    // Corners cannot be cut, so the turn around a wall comes one tile past its end: with the side
    // closed, closed, open, the scan stops at the third tile.
    if (left_open > left_was_open || right_open > right_was_open) break;
    left_was_open = left_open;
    right_was_open = right_open;
  }
  return *at == kClosed ? kNoCell : static_cast<int>(at - cells_.data());
}

// The next tile ahead that is a goal, or from which a straight jump leads somewhere.
int PathFinder::JumpDiagonally(int cell, int step_x, int step_y) const {
  // Both tiles beside the step must be passable too, so a path never slips between or around
  // corners.
  while (Passable(cell + step_x) && Passable(cell + step_y) && Passable(cell + step_x + step_y)) {
    cell += step_x + step_y;
    if (cells_[cell] == kGoal || JumpStraight(cell, step_x, step_y) != kNoCell ||
        JumpStraight(cell, step_y, step_x) != kNoCell) {
      return cell;
    }
  }
  return kNoCell;
}

void PathFinder::TraceBack(int end) {
  const auto heading = [](TilePos a, TilePos b) {
    return TilePos{Sign(b.x - a.x), Sign(b.y - a.y)};
  };
  path_.push_back(Tile(end));
  for (int cell = end; visits_[cell].parent != cell; cell = visits_[cell].parent) {
    const TilePos next = Tile(visits_[cell].parent);
    const size_t count = path_.size();
    // A point between two stretches with the same heading is dropped: (0,0), (3,0), (7,0) becomes
    // (0,0), (7,0). Signs are enough, since every jump is straight or exactly diagonal.
    if (count > 1 && heading(path_[count - 2], path_.back()) == heading(path_.back(), next)) {
      path_.pop_back();
    }
    path_.push_back(next);
  }
  std::ranges::reverse(path_);
}

bool PathFinder::IsLineOpen(TilePos from, TilePos to) const {
  if (!IsOpen(from) || !IsOpen(to)) return false;
  const int dx = std::abs(to.x - from.x);
  const int dy = std::abs(to.y - from.y);
  const int step_x = Sign(to.x - from.x);
  const int step_y = Sign(to.y - from.y) * stride_;
  // Whole numbers keep the walk exact. From (0,0) to (2,1) it starts at 1 and goes sideways to
  // (1,0), then at -1 up to (1,1), then at 3 sideways to (2,1). Through a corner, the tiles on
  // both sides must be passable as well.
  int lead = dx - dy;  // Above 0 while the line next leaves a tile by its side, 0 by a corner.
  for (int cell = Index(from); cell != Index(to);) {
    const bool sideways = lead >= 0;
    const bool upright = lead <= 0;
    if ((sideways && !Passable(cell + step_x)) || (upright && !Passable(cell + step_y))) {
      return false;
    }
    cell += (sideways ? step_x : 0) + (upright ? step_y : 0);
    lead += (upright ? 2 * dx : 0) - (sideways ? 2 * dy : 0);
    if (!Passable(cell)) return false;
  }
  return true;
}

// Adds up straight lines between neighbouring points, so a path of corners is enough; none or one
// gives 0.
double PathLength(std::span<const TilePos> points) {
  double length = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    length += std::sqrt(DistanceSquared(points[i - 1], points[i]));
  }
  return length;
}

}  // namespace corvanth
