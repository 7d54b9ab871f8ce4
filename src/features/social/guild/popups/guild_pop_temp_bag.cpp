/*
 * Fills one grid with either the warehouse's items or the bag's donatable equipment. OpenBag
 * stores the kind before it opens the window, showing the window flushes it, and the flush builds
 * the list anew from current data. Both sources end up as ItemDataWrapper, so the grid and its
 * select handler treat them alike.
 */
#include "features/social/guild/popups/guild_pop_temp_bag.h"

#include "features/common/tips/tips_api.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/popups/guild_pop_rules.h"
#include "features/social/guild/popups/guild_pop_settings.h"
#include "framework/language.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

constexpr int kCells = 100;

}  // namespace

std::vector<ItemDataWrapper> DonatableBagItems(const GuildData& data) {
  const int least_color = data.Config().other_config.put_equip_brocast_color;
  std::vector<ItemDataWrapper> items;
  for (const auto& [index, item] : ItemData::Instance().GetBagItemDataList()) {
    const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
    const bool couple = ItemData::GetIsQingyuanEquip(item.item_id);
    if (IsDonatableEquipment(item, config, least_color, couple)) items.push_back(item);
  }
  return items;
}

std::vector<ItemDataWrapper> WarehouseItems(const GuildData& data) {
  std::vector<ItemDataWrapper> items;
  for (const GuildStorgeListItem& entry : data.GetGuildStorgeItemDataList(false)) {
    // The entry's index is carried over, so an item in the grid can still be matched to its place
    // in the warehouse.
    items.push_back({.item_id = entry.item_id,
                     .num = entry.num,
                     .is_bind = entry.is_bind,
                     .index = entry.index});
  }
  return items;
}

GuildPopTempBag::GuildPopTempBag(GuildData& data)
    : XuiBaseView(GuildPopSettings("GuildPopTempBag", "TempBagTitle", "layout_ck_tempbag")),
      data_(data) {}

void GuildPopTempBag::OpenBag(std::optional<int> bag_type) {
  if (!bag_type) return;
  bag_type_ = *bag_type;
  XuiBaseView::Open();
}

void GuildPopTempBag::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  grid_ = Place<BaseGrid<BaseCell>>(
      "ph_tempbag_grid", [](BaseCell& cell, const ItemDataWrapper&) { cell.SetIsShowTips(false); });
  grid_->CreateCells(kCells);
  grid_->SetSelectCallBack([](const ItemDataWrapper& item, int) {
    // A cell without an item has no id above 0, so pressing it opens nothing.
    if (item.item_id <= 0) return;
    tips::OpenItem(item, ItemTipOrigin::FROM_BAG_ON_GUILD_STORGE);
  });
  Text("lbl_juanxian_tips1").Set(Lang("Guild", "JuanXianTips1"));
  Text("lbl_juanxian_tips2").Set(Lang("Guild", "JuanXianTips2"));
}

void GuildPopTempBag::OnFlush(const FlushRequests&, int) {
  // Any kind other than gongxian shows the warehouse.
  grid_->SetDataList(bag_type_ == gongxian ? DonatableBagItems(data_) : WarehouseItems(data_));
  grid_->JumpToIndex(0);
}

}  // namespace corvanth
