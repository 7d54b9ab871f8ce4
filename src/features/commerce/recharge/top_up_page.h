#pragma once

#include "features/commerce/recharge/recharge_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// One tier of the top-up list: its price, its gold, its picture and its first-purchase mark.
// A tier takes taps but shows no selection: each tap only asks.
class TopUpItemRender : public UnmarkedRender<RechargeEntry> {
 private:
  void OnFlush() override;
  void DrawMonthCard(const RechargeEntry& entry);
};

// The top-up list. A tap asks first, then pays the tier's price.
class TopUpPage : public TabPage {
 public:
  explicit TopUpPage(const RechargeData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override { Flush(); }
  void OnFlush(const FlushRequests&) override;

  void Confirm(const RechargeEntry& entry);

  const RechargeData& data_;
  Handle<GridScroll<TopUpItemRender>> grid_;
};

}  // namespace corvanth
