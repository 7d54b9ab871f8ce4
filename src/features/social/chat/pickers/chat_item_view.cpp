/*
 * Shows the bag's or the worn items in one paged grid and turns a tap on an item into a chat link.
 * The tab number in tab_ decides the source: a tab change or a reported item change asks for a
 * flush, and OnFlush builds the list afresh from the data singletons.
 */
#include "features/social/chat/pickers/chat_item_view.h"

#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/pickers/chat_picker_settings.h"
#include "framework/resources/res_path.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "ui/controls/tabbar.h"

namespace corvanth {
namespace {

// Ten pages of five rows of five, whichever tab shows; the bag's open cells are open.
constexpr int kCells = 250;
constexpr std::string_view kTabPicture = "toggle_115";

std::vector<ItemDataWrapper> Packed(const ItemGrids& grids) {
  std::vector<ItemDataWrapper> items;
  for (const auto& [index, item] : grids) items.push_back(item);
  return items;
}

std::vector<ItemDataWrapper> WornItems() {
  std::vector<ItemDataWrapper> items = Packed(EquipData::Instance().GetDataList());
  const FabaoInfo& treasure = EquipData::Instance().GetFabaoInfo();
  if (treasure.fabao_id <= 0) return items;
  // A treasure lasts its item's time from its gain; one without an item row still has its cell.
  const ItemConfig* config = ItemData::GetItemConfig(treasure.fabao_id);
  // A gain time of 1000 and a time_length of 600 give an end of 1600; without a config row the end
  // equals the gain time.
  items.push_back({.item_id = treasure.fabao_id,
                   .num = 1,
                   .invalid_time = treasure.fabao_gain_time + (config ? config->time_length : 0)});
  return items;
}

}  // namespace

ChatItemView::ChatItemView() : XuiBaseView(ChatPickerSettings("ItemsTitle", "layout_item")) {}

void ChatItemView::LoadCallBack(int, int) {
  auto& tabs = Place<Tabbar>("ph_tabs");
  tabs.CreateWithNameList(LangList("Chat", "TabItem"));
  tabs.SetToggleImage(ResPath::GetCommon(kTabPicture));
  // Chosen before the callback is set, because the callback uses grid_, which is placed only
  // further down.
  tabs.ChangeToIndex(tab_);
  tabs.SetSelectCallback([this](int tab) {
    tab_ = tab;
    grid_->JumpToPage(1);
    Flush();
  });

  grid_ = Place<BaseGrid<BaseCell>>("ph_items", [](BaseCell& cell, const ItemDataWrapper&) {
    cell.SetIsShowTips(false);
    // A filled cell is open whatever its index, so the bag's limit never shuts a worn item's cell.
    cell.SetOpen(cell.HasData() || cell.GetIndex() < ItemData::Instance().max_knapsack_valid_num);
  });
  grid_->CreateCells(kCells);
  grid_->CreateRadioBtn();
  grid_->SetSelectCallBack([this](const ItemDataWrapper& item, int) { OnPick(item); });
  UntilRelease() += ItemData::Instance().NotifyAnyChange([this] { Flush(); });
}

void ChatItemView::OnFlush(const FlushRequests&, int) {
  grid_->SetDataList(tab_ == kBag ? Packed(ItemData::Instance().GetBagItemDataList())
                                  : WornItems());
}

void ChatItemView::OnPick(const ItemDataWrapper& item) {
  grid_->CancelSelect();
  // An item without a config row, such as a treasure that WornItems still lists, is only
  // deselected, and the window stays open.
  if (!ItemData::GetItemConfig(item.item_id)) return;
  Close();
  ChatCtrl::Instance().PickLink(ChatLink::Item(item));
}

}  // namespace corvanth
