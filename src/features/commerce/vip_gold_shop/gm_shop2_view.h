#pragma once

#include <map>

#include "features/commerce/vip_gold_shop/gm_shop2_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class Tabbar;

// One goods of the gold shop: its badge, price and name, and what is left of today's limit.
class GmShop2ItemRender : public BaseRender<GmShop2Row> {
 public:
  // Offers the goods in the purchase dialog; past the role's VIP level it tells the level needed.
  static void Press(const GmShop2Row& row);

 private:
  void CreateChild() override;
  void OnFlush() override;

  BaseCell* cell_ = nullptr;
};

// The VIP gold shop: a tab for each VIP level from 19, each with a grid of its goods of today.
// Each tab keeps its own grid, and so its scroll, while the window is built.
class GmShop2View : public XuiBaseView {
 public:
  explicit GmShop2View(const GmShop2Data& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override;
  void FlushGrid(int tab);

  const GmShop2Data& data_;
  Handle<Tabbar> tabbar_;
  std::map<int, Handle<GridScroll<GmShop2ItemRender>>> grids_;
};

}  // namespace corvanth
