/*
 * Forwards every call to TipsCtrl, so that callers can open tips through a header that only
 * forward-declares ItemActions and ShopTip; those who use the returned references need the full
 * types.
 */
#include "features/common/tips/tips_api.h"

#include <utility>

#include "features/common/tips/tips_ctrl.h"

namespace corvanth::tips {

void OpenItem(const ItemDataWrapper& item, ItemTipOrigin origin,
              std::vector<ItemTipButton> extra_buttons) {
  TipsCtrl::OpenItem(item, origin, std::move(extra_buttons));
}

void CloseItem() { TipsCtrl::CloseItem(); }

void OpenPanelByName(std::string_view route, std::optional<int> item_id) {
  TipsCtrl::OpenPanelByName(route, item_id);
}

ShopTip& Shop() { return TipsCtrl::GetShopTip(); }

ItemActions& Actions() { return TipsCtrl::Instance().Actions(); }

}  // namespace corvanth::tips
