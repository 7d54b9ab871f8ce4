#pragma once

#include <array>

#include "features/commerce/cangbaoge/cangbaoge_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// The pavilion's day: its free gift until it is taken, then its two purchases.
class CangBaoGeView : public XuiBaseView {
 public:
  explicit CangBaoGeView(const CangBaoGeData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;

  void DrawGift();
  void DrawShop();
  void DrawBadge(int seq);
  void DrawBuyButton(int seq);
  void OnClickBuy(int seq);

  const CangBaoGeData& data_;
  BaseCell* gift_cell_ = nullptr;
  std::array<BaseCell*, CangBaoGeData::kPurchases> purchase_cells_{};
};

}  // namespace corvanth
