#pragma once

#include "protocol/secret_shop.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class SecretShopData;

// One item of the merchant's grid: its price beside the higher one shown for comparison, and
// how many the role may still buy.
class SecretShopItemRender : public BaseRender<MysteriousSaleItem> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  BaseCell* cell_ = nullptr;
};

// The merchant's shop, with the time left before it moves on.
class SecretShopView : public XuiBaseView {
 public:
  static constexpr char kCountDown[] = "secretshop_once";

  explicit SecretShopView(const SecretShopData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override;
  void StartCountDown();

  const SecretShopData& data_;
  Handle<GridScroll<SecretShopItemRender>> grid_;
  Token count_down_;
};

}  // namespace corvanth
