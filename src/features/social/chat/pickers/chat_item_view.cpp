#include "features/social/chat/pickers/chat_item_view.h"

#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/pickers/chat_picker_settings.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "ui/controls/tabbar.h"

namespace corvanth {
namespace {

// The layout's page: five rows of five.
constexpr int kCellsPerPage = 25;

// Whole pages, and at least one.
int CellsFor(size_t count) {
  const int pages = std::max(1, (static_cast<int>(count) + kCellsPerPage - 1) / kCellsPerPage);
  return pages * kCellsPerPage;
}

std::vector<ItemDataWrapper> Packed(const ItemGrids& grids) {
  std::vector<ItemDataWrapper> items;
  for (const auto& [index, item] : grids) items.push_back(item);
  return items;
}

std::vector<ItemDataWrapper> WornItems() {
  std::vector<ItemDataWrapper> items = Packed(EquipData::Instance().GetDataList());
  const FabaoInfo& treasure = EquipData::Instance().GetFabaoInfo();
  if (const ItemConfig* config = ItemData::GetItemConfig(treasure.fabao_id)) {
    items.push_back({.item_id = treasure.fabao_id,
                     .num = 1,
                     .invalid_time = treasure.fabao_gain_time + config->time_length});
  }
  return items;
}

}  // namespace

ChatItemView::ChatItemView() : XuiBaseView(ChatPickerSettings("ItemsTitle", "layout_item")) {}

void ChatItemView::LoadCallBack(int, int) {
  auto& tabs = Place<Tabbar>("ph_tabs");
  tabs.CreateWithNameList(LangList("Chat", "TabItem"));
  tabs.ChangeToIndex(tab_);
  tabs.SetSelectCallback([this](int tab) {
    tab_ = tab;
    grid_->JumpToPage(1);
    Flush();
  });

  grid_ = Place<BaseGrid<BaseCell>>("ph_items", [](BaseCell& cell, const ItemDataWrapper&) {
    cell.SetIsShowTips(false);
    cell.SetOpen(cell.HasData() || cell.GetIndex() < ItemData::Instance().max_knapsack_valid_num);
  });
  grid_->CreateRadioBtn();
  grid_->SetSelectCallBack([this](const ItemDataWrapper& item, int) { OnPick(item); });
  UntilRelease() += ItemData::Instance().NotifyAnyChange([this] { Flush(); });
}

// The bag shows its open cells; what is worn fills a page, not the bag's ten.
void ChatItemView::OnFlush(const FlushRequests&, int) {
  std::vector<ItemDataWrapper> items =
      tab_ == kBag ? Packed(ItemData::Instance().GetBagItemDataList()) : WornItems();
  const auto open_cells = static_cast<size_t>(ItemData::Instance().max_knapsack_valid_num);
  grid_->CreateCells(CellsFor(tab_ == kBag ? std::max(items.size(), open_cells) : items.size()));
  grid_->SetDataList(std::move(items));
}

void ChatItemView::OnPick(const ItemDataWrapper& item) {
  grid_->CancelSelect();
  if (!ItemData::GetItemConfig(item.item_id)) return;
  Close();
  ChatCtrl::Instance().PickLink(ChatLink::Item(item));
}

}  // namespace corvanth
