/*
 * Shows the offer's gift and price, and starts the payment when the button is tapped. The cells
 * and the tap handler are set up on the first load. Showing the window fills in what the table
 * gives, while OnFlush switches between the button and the bought mark by the server's record,
 * which the window follows until it is released.
 */
#include "features/commerce/baiyuan_gift/baiyuan_gift_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/commerce/recharge/recharge_api.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_catalogue.h"

namespace corvanth {

BaiYuanGiftView::BaiYuanGiftView(const BaiYuanGiftData& data)
    : XuiBaseView({.name = "BaiYuanGiftView",
                   .view_name = std::string(GuideModuleName::BaiYuanGift),
                   .title = Lang("BaiYuanGift", "Title"),
                   .config_tab = {{"baiyuan_gift_ui_cfg", 1}},
                   .texture_path_list = {"res/xui/baiyuan_gift.png"},
                   .is_modal = true}),
      data_(data) {}

void BaiYuanGiftView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetBaiYuanGiftRes("t_baiyuan_gift"));
  for (int place = 1; place <= BaiYuanGiftData::kShownItems; ++place) {
    // Places run from 1 in the layout's names and from 0 in the array: ph_consume_gift_1 is
    // cells_[0].
    cells_[static_cast<size_t>(place - 1)] = &Place<BaseCell>(Format("ph_consume_gift_%d", place));
  }
  // The question, the payment and its refusals are the money path's; what was bought shows with
  // the server's next word.
  OnClick("btn_recharge", [this] {
    // Read once at the tap, so that the offer text and the payment carry the same sum.
    const int money = data_.GetPayMoney();
    if (money <= 0) return;
    const std::string gift = ItemCatalogue::GetItemName(data_.GetRechargeReward().item_id);
    const std::string buys = Lang("BaiYuanGift", "Buys", data_.GetRechargeMoney(), gift);
    UntilClose() += recharge::AskToPay(recharge::PayOffer(money, buys), PayKind::kGold, money);
  });
  Show("img_has_complet", false);
  UntilRelease() += data_.info.Follow(*this);
}

void BaiYuanGiftView::ShowIndexCallBack(int) {
  FillGift();
  Flush();
}

void BaiYuanGiftView::FillGift() {
  const std::vector<ItemDataWrapper> items = data_.GetShownItems();
  for (size_t place = 0; place < cells_.size(); ++place) {
    BaseCell* cell = cells_[place];
    // Null until the first load and again after ReleaseCallBack.
    if (!cell) continue;
    // Cells beyond the gift's contents are emptied: with three items, the fourth and fifth are
    // cleared.
    place < items.size() ? cell->SetData(items[place]) : cell->ClearData();
  }
  const ItemDataWrapper gift = data_.GetRechargeReward();
  Text("lbl_gift_name").Set(ItemCatalogue::GetItemName(gift.item_id));
  Text("lbl_price")
      .Set(Lang("BaiYuanGift", "Price", data_.GetPayMoney(), data_.GetRechargeMoney()));
}

void BaiYuanGiftView::OnFlush(const FlushRequests&, int) {
  const bool bought = data_.IsBought();
  Show("btn_recharge", !bought);
  Show("img_has_complet", bought);
}

}  // namespace corvanth
