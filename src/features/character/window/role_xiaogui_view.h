#pragma once

#include "player/items/item_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class NumberBar;

// Offers to renew an expired imp guard: the imp, its price in gold and, where its kind allows it,
// in bound gold. A tap on the price sends the renewal and closes the window.
class RoleXiaoguiView : public XuiBaseView {
 public:
  RoleXiaoguiView();

  // Opens the window for the imp, or refreshes it for another.
  void SetData(const HeldImp& imp, int imp_type);
  void OnClickXuFei();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  HeldImp data_;
  int used_imp_type_ = 0;
  bool is_bind_gold_ = false;
  BaseCell* cell_ = nullptr;
  NumberBar* gold_bar_ = nullptr;
  NumberBar* bind_gold_bar_ = nullptr;
};

}  // namespace corvanth
