#pragma once

#include <vector>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "protocol/common_struct.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// The item cells of a reward row, one per placeholder "ph_show_0", "ph_show_1" ... that the row's
// layout has; entries beyond them are not shown, cells beyond the entries stand empty.
class RewardCells {
 public:
  void Create(RenderNode& row);
  void Fill(const std::vector<ItemDataWrapper>& items);
  int Count() const { return static_cast<int>(cells_.size()); }
  const BaseCell* Cell(int k) const;

 private:
  std::vector<Handle<BaseCell>> cells_;
};

}  // namespace corvanth
