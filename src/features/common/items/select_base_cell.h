#pragma once

#include <functional>

#include "features/common/items/base_cell.h"

namespace corvanth {

// An item cell among choices: a tap on a cell that is not chosen hands the cell to its owner,
// which decides the choice; a tap on the chosen one acts as on any cell.
class SelectBaseCell : public BaseCell {
 public:
  using BaseCell::BaseCell;

  void SetClickCallBack(std::function<void(SelectBaseCell&)> on_click) {
    on_click_ = std::move(on_click);
  }

 protected:
  void OnTap() override;

 private:
  std::function<void(SelectBaseCell&)> on_click_;
};

}  // namespace corvanth
