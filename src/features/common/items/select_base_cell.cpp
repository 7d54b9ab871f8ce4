/*
 * Routes a tap by selection; without a callback, an unselected cell ignores it.
 */
#include "features/common/items/select_base_cell.h"

namespace corvanth {

void SelectBaseCell::OnTap() {
  if (IsSelect()) return BaseCell::OnTap();
  if (on_click_) on_click_(*this);
}

}  // namespace corvanth
