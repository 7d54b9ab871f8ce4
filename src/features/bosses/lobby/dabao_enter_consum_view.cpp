/*
 * Shows what an entry costs and runs the caller's action when the button is pressed.
 * SetEnterBossComsunData stores the item, the count, two format texts and the action, then opens
 * the window and flushes it. OnFlush draws from those stored fields alone, and the release empties
 * them, so a new build needs a new call to have something to show.
 */
#include "features/bosses/lobby/dabao_enter_consum_view.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/shop/shop_data.h"

namespace corvanth {

DabaoEnterConsumView::DabaoEnterConsumView()
    : XuiBaseView({.title = Lang("Boss", "EnterCostTitle"),
                   .config_tab = {{"boss_lobby_ui_cfg", "layout_enter_consum"}},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

DabaoEnterConsumView::~DabaoEnterConsumView() = default;

void DabaoEnterConsumView::SetEnterBossComsunData(int item_id, int count, std::string map_tip,
                                                  std::string consum_tip,
                                                  std::function<void()> ok_func) {
  item_id_ = item_id;
  count_ = count;
  map_tip_ = std::move(map_tip);
  consum_tip_ = std::move(consum_tip);
  ok_func_ = std::move(ok_func);
  Open();
  Flush();
}

void DabaoEnterConsumView::LoadCallBack(int, int) {
  cell_ = Place<BaseCell>("ph_ticket_cell");
  cell_->SetCountPlate("left_cell");
  // The scene change that follows an entry closes every window.
  OnClick("btn_enter", [this] {
    // An empty std::function would throw when called, so without an action the button does
    // nothing.
    if (ok_func_) ok_func_();
  });
}

void DabaoEnterConsumView::OnFlush(const FlushRequests&, int) {
  if (!cell_) return;
  cell_->SetData({.item_id = item_id_});
  const int64_t held = ItemData::Instance().GetItemNumInBagById(item_id_);
  cell_->SetRightBottomText(Format("%d/%d", held, count_),
                            held >= count_ ? COLOR3B::WHITE : COLOR3B::DARK_RED);
  // An item without a config still has its count on the cell, but neither text is set.
  if (ItemData::GetItemConfig(item_id_) == nullptr) return;
  Rich("rich_cost").Set(Format(map_tip_, ItemData::GetItemColoredName(item_id_), count_));
  const int64_t bind_gold = ShopData::GetItemPrice(item_id_).bind_gold;
  // The price is for the whole count: 3 tickets at 20 write 60.
  if (bind_gold > 0) Rich("rich_money").Set(Format(consum_tip_, bind_gold * count_));
}

void DabaoEnterConsumView::ReleaseCallBack() {
  cell_ = {};
  item_id_ = 0;
  count_ = 0;
  map_tip_.clear();
  consum_tip_.clear();
  ok_func_ = {};
}

}  // namespace corvanth
