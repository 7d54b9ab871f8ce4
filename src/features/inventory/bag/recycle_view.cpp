/*
 * Lets the player gather equipment by quality and recycle it after a confirmation. Hooks and taps
 * change what the grid holds, and that grid is the one record of what will be recycled. OnFlush
 * derives the expected gain and the button's state from it, so a change to the grid has to be
 * followed by a Flush.
 */
#include "features/inventory/bag/recycle_view.h"

#include "features/common/items/item_facts.h"
#include "features/inventory/bag/role_bag_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/alert.h"

namespace corvanth {
namespace {

constexpr int kFirstColor = GameEnum::ITEM_COLOR_GREEN;
constexpr int kLastColor = GameEnum::ITEM_COLOR_RED;
constexpr int kLastPreselected = GameEnum::ITEM_COLOR_BLUE;

}  // namespace

RecycleView::RecycleView()
    : XuiBaseView({.title = Lang("Bag", "Recycle"),
                   .config_tab = {{"rolebag_ui_cfg", "layout_recycle"}}}) {}

ToggleButton& RecycleView::Hook(int color) const { return Toggle(Format("check_hook_%d", color)); }

void RecycleView::LoadCallBack(int, int) {
  // A tap takes the piece out and leaves a gap, while the hook of its quality stays on. Switching
  // that hook off and on again brings the piece back if it is still recyclable.
  grid_ = Place<DisposalGrid>("ph_recycle_grid", [this](const ItemDataWrapper&, int cell) {
    grid_->UpdateOneCell(cell, std::nullopt);
    Flush();
  });
  for (int color = kFirstColor; color <= kLastColor; ++color) {
    Hook(color).SetOnChange([this, color](bool on) { Choose(color, on); });
  }
  OnClick("btn_recycle", [this] { AskToRecycle(); });
  OnClick("btn_exchange", [] {
    FunOpen::Instance().OpenViewByName(GuideModuleName::Shop, TabIndex::shop_nvwashi);
  });
}

void RecycleView::OpenCallBack() {
  UntilClose() += ItemData::Instance().NotifyAnyChange([this] { Flush(); });
  UntilClose() += RoleData::Instance().NotifyAttrChange(&RoleVo::nv_wa_shi, [this] { Flush(); });
}

void RecycleView::OnFlush(const FlushRequests&, int) {
  // Pieces that have left the knapsack go first, or their yield would still be counted below. A
  // stack of 3 at 20 each adds 60, so a balance of 500 is shown as 500+60.
  grid_->DropMoved();
  int64_t yield = 0;
  const std::vector<ItemDataWrapper> items = grid_->GetDataList();
  for (const ItemDataWrapper& item : items) {
    yield += ItemData::GetItemRecycleGet(item.item_id) * item.num;
  }
  const std::string balance = Colored(Format("%d", RoleData::Vo().nv_wa_shi), COLOR3B::LIGHT_BROWN);
  const std::string gain = Colored(Format("+%d", yield), COLOR3B::DARK_GREEN);
  Rich("rich_nv_wa_shi").Set(balance + (yield > 0 ? gain : ""));
  // An empty grid would only ask whether to recycle nothing.
  Button("btn_recycle").SetEnabled(!items.empty());
}

void RecycleView::Reset(bool preselects) {
  // Clearing comes first because it lays out the cells and restarts the filling that Choose then
  // does quality by quality.
  grid_->Clear();
  for (int color = kFirstColor; color <= kLastColor; ++color) {
    Choose(color, preselects && color <= kLastPreselected);
  }
}

void RecycleView::Choose(int color, bool chosen) {
  // Reset gets here without a tap, so the hook has to be set to match. FillGaps skips pieces
  // already held, so choosing a quality twice adds nothing twice.
  Hook(color).SetOn(chosen);
  if (chosen) {
    grid_->FillGaps(RoleBagData::GetRecyclable(color));
  } else {
    grid_->RemoveIf([color](const ItemDataWrapper& item) {
      return ItemData::GetItemConfig(item.item_id)->color == color;
    });
  }
  Flush();
}

void RecycleView::AskToRecycle() {
  // The list is copied when the question opens, so what is sent is what was asked about, even if
  // the grid changes meanwhile. Afterwards the grid is emptied with no quality preselected, unlike
  // on opening.
  const auto recycle = [this, items = grid_->GetDataList()] {
    for (const ItemDataWrapper& item : items) DisposalGrid::Discard(item, DiscardMethod::kRecycle);
    Reset(false);
  };
  UntilClose() += Alert::Ask({.text = Lang("Bag", "RecycleTips"), .on_ok = recycle});
}

}  // namespace corvanth
