/*
 * Runs the window that sells one item at its shop price. SetItemId, the plus and minus buttons and
 * the keypad all end in a clamped count_ and a Flush, and OnFlush redraws from the item, count,
 * kind and current price. Buy sends the request and closes without waiting for the answer.
 */
#include "features/commerce/other/quick_buy_view.h"

#include <algorithm>

#include "features/common/items/base_cell.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/shop/operate_results.h"
#include "player/shop/shop_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/num_keypad.h"

namespace corvanth {

QuickBuyView::QuickBuyView(Kind kind)
    : XuiBaseView({.name = kind == Kind::kQuickBuy ? "QuickBuy" : "QuickBuyNoFirstRecharge",
                   .title = Lang("QuickBuy", "Title"),
                   .config_tab = {{"quick_buy_ui_cfg", "layout_quick_buy"}},
                   .is_modal = true,
                   .is_async_load = false}),
      kind_(kind) {}

void QuickBuyView::SetItemId(int item_id, std::optional<int> count) {
  item_id_ = item_id;
  // A missing count becomes 1, as do 0 and negatives; 1500 becomes 999.
  count_ = std::clamp(count.value_or(1), 1, kMaxCount);
  Flush();
}

void QuickBuyView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  // OnFlush uses this pointer unchecked, so the first load must come before any flush that draws.
  cell_ = &Place<BaseCell>("ph_item");
  OnClick("btn_minus", [this] { SetCount(count_ - 1); });
  OnClick("btn_plus", [this] { SetCount(count_ + 1); });
  OnClick("btn_count", [this] { AskCount(); });
  OnClick("btn_buy", [this] { Buy(); });
  OnClick("btn_recharge", [] { FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge); });
  Toggle("check_auto_buy").SetOnChange([](bool on) { QuickBuy::SetAutoBuyFlag(on); });
}

void QuickBuyView::OnFlush(const FlushRequests&, int) {
  const ItemConfig* config = ItemData::GetItemConfig(item_id_);
  // A price of 0 or less means not sold: the total is blank and the buy button is off. At 30 gold
  // and a count of 5 the total is 150.
  const int64_t price = ShopData::GetItemGold(item_id_);
  cell_->SetData({item_id_, count_});
  Text("lbl_item_name").Set(config ? config->name : "");
  Text("lbl_unit_price")
      .Set(price > 0 ? Lang("QuickBuy", "UnitPrice", price) : Lang("QuickBuy", "NotSold"));
  Button("btn_count").SetCaption(std::to_string(count_));
  Text("lbl_total").Set(price > 0 ? Lang("QuickBuy", "Total", price * count_) : "");
  Button("btn_buy").SetEnabled(price > 0);
  const bool is_quick = kind_ == Kind::kQuickBuy;
  Toggle("check_auto_buy").SetVisible(is_quick);
  Toggle("check_auto_buy").SetOn(QuickBuy::GetAutoBuyFlag());
  Text("lbl_recharge_hint").SetVisible(!is_quick);
  Button("btn_recharge").SetVisible(!is_quick);
}

void QuickBuyView::SetCount(int64_t count) {
  // Clamping comes before the narrowing cast, so a large int64 cannot wrap. Minus at a count of 1
  // asks for 0 and stays at 1.
  count_ = static_cast<int>(std::clamp<int64_t>(count, 1, kMaxCount));
  Flush();
}

void QuickBuyView::AskCount() {
  UntilClose() += NumKeypad::Ask(
      {.value = count_, .min = 1, .max = kMaxCount, .on_ok = [this](int64_t n) { SetCount(n); }});
}

// The bag shows the goods once the server has sold them.
void QuickBuyView::Buy() {
  // Repeats the button's condition at the click, since the button reflects the price read at the
  // last flush.
  if (ShopData::GetItemGold(item_id_) <= 0) return;
  ShopCtrl::SendShopBuy(item_id_, count_);
  Close();
}

}  // namespace corvanth
