#include "features/inventory/bag/bag_quick_use_view.h"

#include "features/common/items/item_facts.h"
#include "features/inventory/bag/bag_seams.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/bag_ctrl.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"

namespace corvanth {
namespace {

constexpr int kInnerEnergyPills[] = {23058, 23059, 23060};

// 0 for an item that is not offered.
int64_t CountToUse(const ItemDataWrapper& item) {
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  if (!config || config->choose_use != 1 || config->limit_level > RoleData::Level() ||
      !ItemData::Instance().GetIsCanUseItem(item.item_id, config->use_daytimes)) {
    return 0;
  }
  if (!Contains(kInnerEnergyPills, item.item_id) || config->param1 <= 0) return item.num;
  const int64_t fitting = FloorDiv(BagSeams::Instance().inner_energy_room(), config->param1);
  if (fitting >= item.num) return item.num;
  // One less than fits would ask to use none of the stack where exactly one fits, a tap that
  // does nothing; that one pill is used instead.
  return fitting <= 0 ? 0 : std::max<int64_t>(fitting - 1, 1);
}

int64_t PriceOf(const ItemDataWrapper& item) {
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  return config ? std::max<int64_t>(config->need_gold, 0) : 0;
}

// With a price, the player is asked first.
void UseStack(const ItemDataWrapper& item, int64_t gold_price) {
  const int64_t count = CountToUse(item);
  if (count > 0 && ItemFacts::IsStillInGrid(item)) {
    BagCtrl::Instance().SendUseItem(item.index, count, 0, gold_price);
  }
}

}  // namespace

void QuickUseRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell");
  OnClick("btn_use", [this] { UseStack(GetData(), PriceOf(GetData())); });
}

void QuickUseRender::OnFlush() {
  const ItemConfig* config = ItemData::GetItemConfig(GetData().item_id);
  if (!config) return;
  cell_->SetData(GetData());
  Text("label_name").Set(config->name, ITEM_COLOR[config->color]);
}

BagQuickUseView::BagQuickUseView()
    : XuiBaseView({.title = Lang("Bag", "QuickUse"),
                   .config_tab = {{"rolebag_ui_cfg", "layout_quick_use"}}}) {}

void BagQuickUseView::LoadCallBack(int, int) {
  list_ = Place<ListView<QuickUseRender>>("ph_quick_use_list");
  OnClick("btn_all_use", [this] { OnClickUseAll(); });
}

// A full list is heard too, not only single grids: it renumbers every grid, and rows kept from
// before it would use whatever now lies under their old indexes.
void BagQuickUseView::OpenCallBack() {
  UntilClose() += ItemData::Instance().NotifyAnyChange([this] {
    if (!ItemData::Instance().GetIsHasQuickUseItem()) return Close();
    Flush();
  });
}

void BagQuickUseView::OnFlush(const FlushRequests&, int) {
  std::vector<ItemDataWrapper> offered;
  for (const auto& [index, item] : ItemData::Instance().GetBagItemDataList()) {
    if (CountToUse(item) > 0) offered.push_back(item);
  }
  list_->SetDataList(std::move(offered));
}

void BagQuickUseView::CloseCallBack(CloseReason) {
  BagCtrl::SendKnapsackStoragePutInOrder(GameEnum::STORAGER_TYPE_BAG);
}

// Each priced stack would ask for its own gold in turn, but closing sorts the bag and so changes
// every index under the questions still open: one question for the summed gold comes first.
void BagQuickUseView::OnClickUseAll() {
  const std::vector<ItemDataWrapper> items = list_->GetDataList();
  const auto use_all = [this, items] {
    for (const ItemDataWrapper& item : items) UseStack(item, 0);
    Close();
  };
  double gold = 0;
  for (const ItemDataWrapper& item : items) {
    gold += static_cast<double>(PriceOf(item)) * static_cast<double>(CountToUse(item));
  }
  if (gold <= 0) return use_all();
  UntilClose() += Alert::Ask(
      {.text = Lang("Role", "SpendGoldUseItemTips", FloorToInt64(gold)), .on_ok = use_all});
}

}  // namespace corvanth
