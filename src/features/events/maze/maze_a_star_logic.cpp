/*
 * Searches the 5 x 5 board for a way from one cell to another and draws the outcome as text.
 * FindPath resets the board, marks the barriers, runs the search, marks the route and then reports
 * the expanded cells. The nodes live in matrixmap_, and the open and closed lists only link them
 * through iNext, so a node can be in one list at a time and both lists must be emptied whenever
 * the array is refilled. Parent links set during the expansion are what MarkRoute follows
 * afterwards.
 */
#include "features/events/maze/maze_a_star_logic.h"

#include <cmath>

#include "base/log.h"

namespace corvanth {
namespace {

constexpr int kSide = 5;
constexpr int kStepCost = 1;
// An insertion walks no further than this; the board's 25 cells never get there.
constexpr int kMaxWalk = 1000;

bool Inside(int row, int column) {
  return row >= 0 && column >= 0 && row < kSide && column < kSide;
}

}  // namespace

// Index 7 gives iX 2 and iY 1, which is the point x 1, y 2.
CMapNode CMapNode::Create(int index) {
  return {.iX = index % kSide, .iY = index / kSide, .iIndex = index};
}

std::string_view CMapNode::DrawChar() const {
  if (!iCanPass) return "X ";
  return iIsInopenHash ? "1 " : "O ";
}

// The walk stops before the first node that costs as much or more. Adding 3 to a list of 2, 3, 5
// puts it between the 2 and the old 3.
void HashNode::AddNode(CMapNode& node) {
  if (iRoot == nullptr || iRoot->iFCost >= node.iFCost) {
    node.SetINext(iRoot);
    iRoot = &node;
    return;
  }
  CMapNode* before = iRoot;
  for (int walked = 0; walked < kMaxWalk; ++walked) {
    CMapNode* next = before->GetINext();
    if (next == nullptr || next->iFCost >= node.iFCost) break;
    before = next;
  }
  node.SetINext(before->GetINext());
  before->SetINext(&node);
}

// Compares addresses, not costs, so equal nodes are never confused. A node that is not in the list
// gives a failure and leaves the list as it was.
Result<> HashNode::DeleteNode(CMapNode& node) {
  CMapNode* before = nullptr;
  for (CMapNode* at = iRoot; at != nullptr; before = at, at = at->GetINext()) {
    if (at != &node) continue;
    (before ? before->iNext : iRoot) = node.GetINext();
    // Cleared so that the node carries no link of the old list into the next one.
    node.SetINext(nullptr);
    return {};
  }
  return Fail("The Node you deleted is not in the list !");
}

std::vector<const CMapNode*> HashNode::Nodes() const {
  std::vector<const CMapNode*> nodes;
  for (const CMapNode* at = iRoot; at != nullptr; at = at->GetINext()) nodes.push_back(at);
  return nodes;
}

void OpenHashNode::Add(CMapNode& node) {
  node.iIsInopenHash = true;
  AddNode(node);
}

Result<> OpenHashNode::Remove(CMapNode& node) {
  node.iIsInopenHash = false;
  return DeleteNode(node);
}

void CloseHashNode::Add(CMapNode& node) {
  node.iIsIncloseHash = true;
  AddNode(node);
}

// An index off the board fails before anything is drawn or the callback is called. When the search
// simply finds no way, the callback still gets the expanded cells.
Result<bool> MazeAStarLogic::FindPath(std::span<const AStarPoint> barriers, int start, int end,
                                      const ExpandedCallback& callback) {
  InitMapData();
  UpdateBarrier(barriers);
  Result<bool> met = AStarPathFind(start, end);
  if (!met) return met;
  if (*met) MarkRoute(start, end);
  for (const std::string& line : DrawLines()) DebugLog("%s", line);
  const std::vector<const CMapNode*> closed = closehash_.Nodes();
  if (callback) {
    std::vector<AStarPoint> expanded;
    // Swaps back to the point's order: iY is its x and iX its y.
    for (const CMapNode* node : closed) expanded.push_back({node->iY, node->iX});
    callback(expanded);
  }
  DebugLog("closenodecount is %d", closed.size());
  return met;
}

// The lists are emptied because they point into matrixmap_, whose links and flags are overwritten
// here.
void MazeAStarLogic::InitMapData() {
  openhash_ = {};
  closehash_ = {};
  for (int index = 0; index < kCells; ++index) matrixmap_[index] = CMapNode::Create(index);
  // DrawLines prints this mark as "O "; barriers get ASTAR_FEASIBLE, which it prints as "X ".
  drawmap_.fill(ASTAR_BARRIER);
}

void MazeAStarLogic::UpdateBarrier(std::span<const AStarPoint> barriers) {
  for (const AStarPoint& point : barriers) {
    // Points off the board are dropped, as their index could fall outside the array or on another
    // cell.
    if (!Inside(point.x, point.y)) continue;
    const int index = PointToIndex(point.x, point.y);
    matrixmap_[index].iCanPass = false;
    drawmap_[index] = ASTAR_FEASIBLE;
  }
}

// The start is expanded even if it is a barrier, since only neighbours are tested for iCanPass.
Result<bool> MazeAStarLogic::AStarPathFind(int start, int end) {
  if (start < 0 || start >= kCells) return Fail("StartIndex Out Off bound ");
  if (end < 0 || end >= kCells) return Fail("EndIndex Out Off bound ");
  CMapNode& first = matrixmap_[start];
  first.iHCost = HDistance(start, end);
  first.iGCost = kStepCost;
  // From cell 0 to cell 24 the distance is hypot(4, 4), about 5.66, so the start's total is about
  // 6.66.
  first.iFCost = first.iHCost + kStepCost;
  openhash_.Add(first);
  // The root is the cheapest open node. It leaves the open list before it joins the closed one,
  // because both use the same iNext. A closed cell never reopens, so the loop takes at most 25
  // rounds.
  while (CMapNode* node = openhash_.Root()) {
    (void)openhash_.Remove(*node);
    closehash_.Add(*node);
    if (AddNeighborToopenHash(*node, end)) return true;
  }
  return false;
}

double MazeAStarLogic::HDistance(int from, int to) const {
  const CMapNode& a = matrixmap_[from];
  const CMapNode& b = matrixmap_[to];
  return std::hypot(a.iX - b.iX, a.iY - b.iY);
}

// The neighbourhood is the 3 x 3 block around the node, itself and the diagonals included, with
// no corner test. An end found in a row ends that row only.
bool MazeAStarLogic::AddNeighborToopenHash(CMapNode& node, int end) {
  bool met = false;
  for (int row = node.iY - 1; row <= node.iY + 1; ++row) {
    for (int column = node.iX - 1; column <= node.iX + 1; ++column) {
      if (!Inside(row, column)) continue;
      const int index = row * kSide + column;
      CMapNode& cell = matrixmap_[index];
      // Tested before iCanPass, which is how an end that is a barrier can still be met.
      if (index == end) {
        // A start that is its own end keeps no parent, so the route back stops there.
        if (&cell != &node) cell.iParent = &node;
        met = true;
        break;
      }
      // This also skips the node itself, closed just before the call.
      if (!cell.iCanPass || cell.iIsIncloseHash) continue;
      const double h = HDistance(index, end);
      const double f = h + kStepCost;
      // The total depends only on the cell's own place, so an open cell comes out equal here and
      // keeps its first parent. Its position in the sorted list therefore never goes stale.
      if (cell.iIsInopenHash && f >= cell.iFCost) continue;
      cell.iParent = &node;
      cell.iHCost = h;
      cell.iGCost = kStepCost;
      cell.iFCost = f;
      if (!cell.iIsInopenHash) openhash_.Add(cell);
    }
  }
  return met;
}

// From the end back to the start, which stays unmarked; at most one step a cell.
void MazeAStarLogic::MarkRoute(int start, int end) {
  const CMapNode* node = &matrixmap_[end];
  for (int steps = 0; node != nullptr && node->iIndex != start && steps < kCells; ++steps) {
    drawmap_[node->iIndex] = ASTAR_ROUTE;
    node = node->iParent;
  }
}

std::vector<std::string> MazeAStarLogic::DrawLines() const {
  std::vector<std::string> lines;
  for (int row = 0; row < kSide; ++row) {
    std::string line;
    for (int column = 0; column < kSide; ++column) {
      const int mark = drawmap_[row * kSide + column];
      line += mark == ASTAR_FEASIBLE ? "X " : mark == ASTAR_ROUTE ? "K " : "O ";
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<AStarPoint> MazeAStarLogic::GetBarrier() {
  std::vector<AStarPoint> points;
  for (int x = 1; x <= 3; ++x) {
    for (int y = 1; y <= 4; ++y) points.push_back({x, y});
  }
  return points;
}

}  // namespace corvanth
