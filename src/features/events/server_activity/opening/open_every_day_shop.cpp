/*
 * Fills a grid with the day's goods and runs a clock to the end of the server's day. InitView
 * builds the grid and the number bar; RefreshView fills them and starts a count-down, which calls
 * RefreshView again when it completes, so an open page moves on to the next day by itself. Tapping
 * a good opens its item tip, whose button sends the good's seq to the server.
 */
#include "features/events/server_activity/opening/open_every_day_shop.h"

#include <algorithm>
#include <cmath>

#include "base/count_down_manager.h"
#include "features/common/items/base_cell.h"
#include "features/common/tips/tips_api.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "player/items/item_data.h"
#include "ui/controls/number_bar.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kTable = "open_server_activity_ui_cfg";
constexpr int kGridOrder = 100;
constexpr int kBarOrder = 999;
constexpr int kCellOrder = 99;

}  // namespace

void EveryDayShopItemRender::CreateChild() {
  Rich("rich_des").SetAlign(HAlign::kCenter, VAlign::kCenter);
  BaseCell& cell = Place<BaseCell>("ph_cell");
  cell.SetZOrder(kCellOrder);
  cell.SetIsShowTips(true);
  cell_ = cell;
}

void EveryDayShopItemRender::OnFlush() {
  if (!HasData()) return;
  const DailyLimitBuyRow& row = GetData();
  const ItemDataWrapper* goods = At(row.reward_item, 0);
  if (BaseCell* cell = cell_.Get()) {
    if (goods) {
      cell->SetData({.item_id = goods->item_id, .num = goods->num, .is_bind = goods->is_bind});
    } else {
      // Without this, a row drawn again for a good with no item would go on showing the former
      // one.
      cell->ClearData();
    }
  }
  Text("lbl_money").Set(std::to_string(row.need_gold));
  // The count is looked up by the row's place in the grid, not by its seq, and a missing count
  // reads as 0. With a limit of 5, 3 bought leaves 2 and picks EveryDayShopTips1; 5 bought leaves
  // 0 and picks EveryDayShopTips2.
  const int bought = ServerActivityData::Instance().GetEveryDayShopBuyNum(GetIndex()).value_or(0);
  const int left = row.limit_buy - bought;
  const std::string tips =
      Lang("OpenServer", left < 1 ? "EveryDayShopTips2" : "EveryDayShopTips1", row.limit_buy, left);
  Rich("rich_des").Set(HtmlTool::GetHtml(tips, COLOR3B::LIGHT_BROWN, kTipsSize));
  Text("lbl_item_name").Set(goods ? ItemData::GetItemName(goods->item_id) : std::string());
  Text("layout_zhe/lbl_zhe").Set(Lang("OpenServer", "EveryDayShopZhe", row.zheshu));
}

OpenEveryDayShop::OpenEveryDayShop(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kTable, kLayout);
}

OpenEveryDayShop::~OpenEveryDayShop() {
  // The count-down's callbacks capture this page, so it has to end before the page does.
  count_down_ = {};
  CountDownManager::RemoveCountDown(kCountDown);
}

void OpenEveryDayShop::InitView() {
  auto& grid = Place<GridScroll<EveryDayShopItemRender>>("ph_shop_list");
  grid.SetColumns(kColumns);
  grid.SetZOrder(kGridOrder);
  // A row takes every tap: the same good may be asked for again.
  grid.SetSelectCallBack([this](const DailyLimitBuyRow& row, int) {
    if (grid_) grid_->CancelSelect();
    OnSelectShopItemHandler(row);
  });
  grid_ = grid;
  auto& bar = Place<FuBenTimeNumberBar>("ph_time_bar");
  bar.SetRootPath(ResPath::GetCommon("num_146_"));
  bar.SetGravity(NumberBarGravity::Center);
  bar.SetZOrder(kBarOrder);
  time_bar_ = bar;
}

void OpenEveryDayShop::RefreshView(std::string_view flush_param) {
  // Stands before the grid check, so even a refresh that draws nothing sets it.
  data_.SetEveryDayClickRemind(1);
  if (flush_param == kChangeIndex) RefreshTopDesc();
  if (!grid_) return;
  grid_->SetDataList(data_.GetEveryDayShopList());
  const int64_t day_end =
      TimeCtrl::NowDayTimeEnd(static_cast<double>(TimeCtrl::GetServerSeconds()));
  ShowSecondsLeft(day_end);
  // Refreshes repeat, and each adds a count-down under the same key, so the earlier one is let go
  // first.
  count_down_ = {};
  CountDownManager::RemoveCountDown(kCountDown);
  const double total = static_cast<double>(day_end - TimeCtrl::GetServerSeconds());
  // The end is captured by value and each tick measures it against the server's clock, ignoring
  // the times that the count-down passes. Ninety seconds before the end the bar shows 90, however
  // late the tick comes.
  count_down_ = CountDownManager::AddCountDown(
      kCountDown, {.total_time = std::max(0.0, total),
                   .interval = kTick,
                   .on_update = [this, day_end](double, double) { ShowSecondsLeft(day_end); },
                   // The next day's goods and limits, and its clock.
                   .on_complete = [this] { RefreshView({}); }});
}

void OpenEveryDayShop::ShowSecondsLeft(int64_t day_end) {
  if (FuBenTimeNumberBar* bar = time_bar_.Get()) {
    // A tick may come just after the end; the bar then holds at 0 instead of going negative.
    bar->SetNumber(std::max<int64_t>(0, day_end - TimeCtrl::GetServerSeconds()));
  }
}

// The server decides whether anything is left to buy: the button is offered either way.
void OpenEveryDayShop::OnSelectShopItemHandler(const DailyLimitBuyRow& row) const {
  const ItemDataWrapper* goods = At(row.reward_item, 0);
  // A good without an item has nothing to show in a tip, so tapping it does nothing.
  if (!goods) return;
  // Copied out of the row because the button is pressed later, when a refresh may have replaced
  // the grid's rows.
  const int seq = row.seq;
  tips::OpenItem({.item_id = goods->item_id, .num = goods->num, .is_bind = goods->is_bind},
                 ItemTipOrigin::FROM_NORMAL,
                 {{.btn_text = Lang("Common", "CanPurchase"), .callback = [seq] {
                     tips::CloseItem();
                     ServerActivityCtrl::Instance().SendOpenGameActivityFetchReward(
                         OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_DAILY_LIMIT_BUY, seq);
                   }}});
}

}  // namespace corvanth
