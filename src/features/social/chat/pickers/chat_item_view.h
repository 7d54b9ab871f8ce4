#pragma once

#include "features/common/items/base_cell.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Picks something from the bag, or something worn, to link to.
class ChatItemView : public XuiBaseView {
 public:
  ChatItemView();

 private:
  enum Tab { kBag = 1, kWorn };

  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void OnPick(const ItemDataWrapper& item);

  int tab_ = kBag;
  Handle<BaseGrid<BaseCell>> grid_;
};

}  // namespace corvanth
