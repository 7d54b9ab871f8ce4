#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "features/common/tips/item_tip_parts.h"

namespace corvanth {

class ItemActions;
class ShopTip;

// What the item tips offer the rest of the client: an item's tip, the window an item's row names,
// the shops' purchase dialog and the confirmations of item actions.
namespace tips {

// An item that the tables do not know opens nothing.
void OpenItem(const ItemDataWrapper& item, ItemTipOrigin origin = ItemTipOrigin::FROM_NORMAL,
              std::vector<ItemTipButton> extra_buttons = {});
void CloseItem();
// Opens the window that an item's row names.
void OpenPanelByName(std::string_view route, std::optional<int> item_id = {});
// The shops' purchase dialog, and the shop kinds it sells for (features/common/tips/shop_tip.h).
ShopTip& Shop();
// The count and confirmation asks of item actions (features/common/tips/item_actions.h).
ItemActions& Actions();

}  // namespace tips
}  // namespace corvanth
