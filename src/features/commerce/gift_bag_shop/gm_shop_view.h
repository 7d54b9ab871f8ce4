#pragma once

#include <array>

#include "features/commerce/gift_bag_shop/gm_shop_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// A bag of the shop's strip: its name and a picture of what it holds, lit while it is chosen.
class GmShopRender : public UnmarkedRender<GmGiftBagRow> {
 private:
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void ShowSelected(bool selected);

  Handle<AnimateSprite> effect_;
};

// The gift-bag shop: a strip of bags, the first contents of the chosen one, and its price. The
// chosen bag lasts as long as the built window, so a window built again starts at the first.
class GmShopView : public XuiBaseView {
 public:
  explicit GmShopView(const GmShopData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;
  // The chosen bag's contents, caption and price button.
  void FlushDetail();
  void FlushBuyButton(bool bought);

  const GmShopData& data_;
  Handle<ListView<GmShopRender>> strip_;
  std::array<BaseCell*, GmShopData::kShownContents> cells_{};
  Handle<AnimateSprite> buy_effect_;
  int selected_ = 1;  // The strip's place, which is the bag's seq.
};

}  // namespace corvanth
