#pragma once

#include "features/common/items/base_cell.h"
#include "features/inventory/seals/seal_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Hands seals back for score. The player marks them by hand, or by colour and order.
class ShengYinReSolve : public XuiBaseView {
 public:
  ShengYinReSolve();

 private:
  // A drop-down. Its entries count from 1, and the last one marks nothing.
  struct Filter {
    const char* button;
    const char* entries_key;
    int first_bound;
    int entry = 1;

    int Bound() const;
  };

  void LoadCallBack(int, int) override;
  void OnFlush(const FlushRequests&, int) override;
  void CloseCallBack(CloseReason) override;

  void AskFor(Filter& filter);
  void MarkByFilters();
  std::vector<int> MarkedIndexes() const;
  void ShowCount();
  void OnClickResolve();

  const SealData& data_ = SealData::Instance();
  Filter color_{"btn_resolve_color", "ShengYinResolveColor", 2};
  Filter order_{"btn_resolve_order", "ShengYinResolveOrder", 1};
  Handle<BaseGrid<BaseCell>> grid_;
};

}  // namespace corvanth
