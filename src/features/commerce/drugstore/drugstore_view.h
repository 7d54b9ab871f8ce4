#pragma once

#include <memory>

#include "features/commerce/exchange/exchange_api.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class ContainerGrid;
class YaoShopTip;

// One medicine: its item, name in its quality's colour, and its coin price.
class MedicineRender : public BaseRender<exchange::Offer> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  BaseCell* cell_ = nullptr;
};

// The medicine counter: the medicines for the role's level and profession, each bought through
// the purchase dialog, beside the role's bag, whose cells open, sort and tip as in the bag window.
class DrugstoreView : public XuiBaseView {
 public:
  // Of the knapsack, in pages of four rows of five.
  static constexpr int kBagCells = 100;

  DrugstoreView();
  ~DrugstoreView() override;

  Token AddTourStops();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  Handle<ListView<MedicineRender>> list_;
  Handle<ContainerGrid> bag_;
  std::unique_ptr<YaoShopTip> tip_;
};

// Buys a quantity of one medicine, 1 to 999, for coin.
class YaoShopTip : public XuiBaseView {
 public:
  static constexpr int kMostPerBuy = 999;

  YaoShopTip();

  void SetData(const exchange::Offer& offer);
  void SetQuantity(int64_t value);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void OnPay();

  exchange::Offer offer_;
  int quantity_ = 1;
  BaseCell* cell_ = nullptr;
};

}  // namespace corvanth
