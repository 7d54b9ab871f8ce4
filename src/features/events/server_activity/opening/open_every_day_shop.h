#pragma once

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "framework/tables/server_activity_tables.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class BaseCell;
class FuBenTimeNumberBar;

// A good of the daily shop: its item, price, discount and what is left of today's limit.
class EveryDayShopItemRender : public UnmarkedRender<DailyLimitBuyRow> {
 public:
  static constexpr int kTipsSize = 18;

 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
};

// The opening week's daily shop: each good may be bought so often a day, and a clock counts down
// to the end of the server's day, when the page reads the shop again.
class OpenEveryDayShop : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_everyday_shop";
  static constexpr std::string_view kCountDown = "everydayshop_next_status";
  static constexpr int kColumns = 2;
  static constexpr double kTick = 0.5;

  explicit OpenEveryDayShop(const OperatorPageArgs& args);
  ~OpenEveryDayShop() override;

  void RefreshView(std::string_view flush_param) override;

 private:
  void InitView() override;
  void OnSelectShopItemHandler(const DailyLimitBuyRow& row) const;
  void ShowSecondsLeft(int64_t day_end);

  Handle<GridScroll<EveryDayShopItemRender>> grid_;
  Handle<FuBenTimeNumberBar> time_bar_;
  Token count_down_;
};

}  // namespace corvanth
