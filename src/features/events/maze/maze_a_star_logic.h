#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "base/singleton.h"

namespace corvanth {

// A cell of the maze board, x and y from 0.
struct AStarPoint {
  int x = 0;
  int y = 0;
  bool operator==(const AStarPoint&) const = default;
};

// The index of a cell of the 5 x 5 board: 5x + y, 0 to 24.
constexpr int PointToIndex(int x, int y) { return 5 * x + y; }
constexpr AStarPoint IndexToPoint(int index) { return {index / 5, index % 5}; }

// Marks of the search's drawing of the board.
enum AStarMark : int { ASTAR_FEASIBLE = 0, ASTAR_BARRIER = 1, ASTAR_ROUTE = 2 };

// One cell during a search. iX is the cell's y and iY its x.
struct CMapNode {
  int iX = 0;
  int iY = 0;
  int iIndex = 0;
  double iFCost = 0;
  double iGCost = 0;
  double iHCost = 0;
  bool iIsInopenHash = false;
  bool iIsIncloseHash = false;
  CMapNode* iParent = nullptr;
  CMapNode* iNext = nullptr;  // The next node of the list that holds it.
  bool iCanPass = true;

  static CMapNode Create(int index);
  void SetINext(CMapNode* next) { iNext = next; }
  CMapNode* GetINext() const { return iNext; }
  std::string_view DrawChar() const;
};

// A singly linked list of nodes by ascending total cost; among equal costs the newest is first.
class HashNode {
 public:
  void AddNode(CMapNode& node);
  Result<> DeleteNode(CMapNode& node);
  CMapNode* Root() const { return iRoot; }
  std::vector<const CMapNode*> Nodes() const;

 private:
  CMapNode* iRoot = nullptr;
};

class OpenHashNode : public HashNode {
 public:
  void Add(CMapNode& node);
  Result<> Remove(CMapNode& node);
};

class CloseHashNode : public HashNode {
 public:
  void Add(CMapNode& node);
};

// The board's own best-first search. Every step costs the same, so it always expands the open cell
// nearest to the end in a straight line, diagonals included; the end is met as soon as an expanded
// cell touches it, even when the end is itself a barrier.
class MazeAStarLogic : public Singleton<MazeAStarLogic> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[MazeAStarLogic]:Attempt to create singleton twice!";

  static constexpr int kCells = 25;
  using ExpandedCallback = std::function<void(const std::vector<AStarPoint>& expanded)>;

  // True when the end was met. The callback hears the expanded cells, cheapest first.
  Result<bool> FindPath(std::span<const AStarPoint> barriers, int start, int end,
                        const ExpandedCallback& callback = {});

  void InitMapData();
  void UpdateBarrier(std::span<const AStarPoint> barriers);
  Result<bool> AStarPathFind(int start, int end);
  double HDistance(int from, int to) const;
  bool AddNeighborToopenHash(CMapNode& node, int end);

  // The search's drawing: barriers, the route from the end back to the start, and the rest.
  const std::array<int, kCells>& DrawMap() const { return drawmap_; }
  // One line a row of the board: "X " a barrier, "K " the route, "O " any other cell.
  std::vector<std::string> DrawLines() const;
  const CloseHashNode& CloseHash() const { return closehash_; }

  // Twelve cells in the middle of the board, for trying the search out.
  static std::vector<AStarPoint> GetBarrier();

 private:
  void MarkRoute(int start, int end);

  OpenHashNode openhash_;
  CloseHashNode closehash_;
  std::array<CMapNode, kCells> matrixmap_{};
  std::array<int, kCells> drawmap_{};
};

}  // namespace corvanth
