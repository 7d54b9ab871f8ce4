#pragma once

#include "features/commerce/recharge/recharge_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class NumberBar;

// One of the two investment cards in the card list, with its red dot. The chosen card shows on the
// page, not on its entry.
class MonthCardTypeItemRender : public UnmarkedRender<int> {
 private:
  void OnFlush() override;
};

// One day of the selected card: its reward and its claim button.
class MonthCardItemRender : public UnmarkedRender<InvestCardDayRow> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  BaseCell* cell_ = nullptr;
};

// The investment cards: bought through the channel, then claimed day by day.
class CardsPage : public TabPage {
 public:
  // The card list's order.
  static constexpr int kCardOrder[] = {1, 0};

  explicit CardsPage(const RechargeData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override { Flush(); }
  void OnFlush(const FlushRequests&) override;

  void Select(int card_type);
  void OnClickOpenMonthCard();

  const RechargeData& data_;
  int month_card_type_ = -1;
  Handle<ListView<MonthCardTypeItemRender>> cards_;
  Handle<ListView<MonthCardItemRender>> days_;
  Handle<NumberBar> price_;
};

}  // namespace corvanth
