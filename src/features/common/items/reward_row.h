#pragma once

#include <span>
#include <vector>

#include "features/common/items/base_cell.h"

namespace corvanth {

// A row of item cells that shrink to fit their placeholder:
//   Place<RewardRow>("ph_rewards", HAlign::kLeft).SetDataList(row.reward_item);
class RewardRow : public Node {
 public:
  static constexpr bool kFillsPlaceholder = true;

  explicit RewardRow(HAlign align = HAlign::kCenter,
                     ItemTipOrigin origin = ItemTipOrigin::FROM_NORMAL)
      : align_(align), origin_(origin) {}

  // Entries without an item are left out. The cells are named "cell_1" and so on.
  void SetDataList(std::span<const ItemDataWrapper> items);
  // The same, as costs.
  void SetCosts(std::span<const ItemDataWrapper> costs);
  const std::vector<BaseCell*>& Cells() const { return cells_; }

 private:
  void OnResize() override;

  HAlign align_;
  ItemTipOrigin origin_;
  std::vector<BaseCell*> cells_;
};

}  // namespace corvanth
