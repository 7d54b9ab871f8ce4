#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"

namespace corvanth {

// Where the items of a list or a grid lie. Items count from 0, and rectangles are measured from
// the top-left corner of the content, y down.
struct ListGeometry {
  struct Range {
    int first = 0;
    int end = 0;

    bool Holds(int item) const { return item >= first && item < end; }
  };

  // Call it after changing any field.
  void Update();

  float Length() const;
  Rect CellOf(int item) const;
  // The items that can be seen from an offset.
  Range Visible(float offset) const;
  // The room across the direction of scrolling that one item has; in pages, its whole cell.
  Size CellSize() const;
  int PerPage() const { return lanes * page_rows; }

  Size view;
  Insets padding;
  float gap = 0;
  bool vertical = true;
  int lanes = 1;               // Items side by side.
  int page_rows = 0;           // Above 0, pages of `lanes` columns lie left to right.
  std::vector<float> extents;  // Each item's length in the direction of scrolling.
  std::vector<Rect> fixed;     // If not empty, the cells themselves.

 private:
  int Count() const { return static_cast<int>(extents.size()); }
  float ViewLength() const { return vertical ? view.height : view.width; }

  std::vector<float> line_starts_{0};  // And one more, where a further line would start.
};

}  // namespace corvanth
