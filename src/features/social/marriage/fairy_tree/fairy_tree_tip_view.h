#pragma once

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class FairyTreeData;
class FairyTreePages;

// What the last draw gave, in pages of the bag's shape, with a button to draw the same again.
class FairyTreeTipView : public XuiBaseView {
 public:
  static constexpr int kCells = 48;

  FairyTreeTipView(FairyTreeData& data, FairyTreePages& tree);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int) override;
  void ReleaseCallBack() override;

  FairyTreeData& data_;
  FairyTreePages& tree_;
  Handle<BaseGrid<BaseCell>> grid_;
};

}  // namespace corvanth
