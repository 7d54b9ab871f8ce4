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
  // A drop-down: a header that shows the chosen entry, with an arrow that turns as its list of
  // entries unfolds. Entries count from 1, and the last one marks nothing.
  struct Filter {
    const char* header;
    const char* label;
    const char* arrow;
    const char* list;
    const char* entries;
    const char* entries_key;
    int first_bound;
    int entry = 1;

    int Bound() const;
  };

  void LoadCallBack(int, int) override;
  void OnFlush(const FlushRequests&, int) override;
  void CloseCallBack(CloseReason) override;

  void PlaceList(Filter& filter);
  void ToggleList(const Filter& filter);
  void Pick(Filter& filter, int entry);
  void MarkByFilters();
  std::vector<int> MarkedIndexes() const;
  void ShowCount();
  void OnClickResolve();

  const SealData& data_ = SealData::Instance();
  Filter color_{"layout_resolve_color",
                "lbl_resolve_color",
                "img_resolve_color_arrow",
                "layout_resolve_color_list",
                "ph_resolve_color_list",
                "ShengYinResolveColor",
                2};
  Filter order_{"layout_resolve_order",
                "lbl_resolve_order",
                "img_resolve_order_arrow",
                "layout_resolve_order_list",
                "ph_resolve_order_list",
                "ShengYinResolveOrder",
                1};
  Handle<BaseGrid<BaseCell>> grid_;
};

}  // namespace corvanth
