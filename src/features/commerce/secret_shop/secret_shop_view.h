#pragma once

#include <memory>

#include "protocol/secret_shop.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class SecretShopData;
class ShopTip;
struct MysteriousShopItemRow;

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
  ~SecretShopView() override;

  Token AddTourStops();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override;
  void StartCountDown();

  const SecretShopData& data_;
  Handle<GridScroll<SecretShopItemRender>> grid_;
  std::unique_ptr<ShopTip> tip_;
  Token count_down_;
};

// Buys some of one of the merchant's items, within what the role may still buy.
class ShopTip : public XuiBaseView {
 public:
  ShopTip();

  void SetData(const MysteriousShopItemRow& row, int bought);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void SetCount(int64_t count);
  int Most() const;

  int seq_ = 0;
  int item_id_ = 0;
  int is_bind_ = 0;
  int64_t price_ = 0;
  int price_type_ = 0;
  int left_ = 0;
  int count_ = 1;
  BaseCell* cell_ = nullptr;
};

}  // namespace corvanth
