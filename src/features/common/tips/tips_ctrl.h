#pragma once

#include "features/common/tips/item_actions.h"
#include "features/common/tips/item_sources.h"
#include "features/common/tips/item_tip.h"
#include "features/common/tips/shop_tip.h"
#include "framework/base_controller.h"

namespace corvanth {

// Opens item tips, from cells and from the item links of rich text.
class TipsCtrl : public BaseController, public Singleton<TipsCtrl> {
 public:
  TipsCtrl();

  // An item that the tables do not know opens nothing.
  static void OpenItem(const ItemDataWrapper& item, ItemTipOrigin origin = ItemTip::FROM_NORMAL,
                       std::vector<ItemTipButton> extra_buttons = {});
  static void CloseItem() { Instance().item_tip_.Close(); }
  // Opens the window that an item's row names.
  static void OpenPanelByName(std::string_view route, std::optional<int> item_id = {});

  ItemActions& Actions() { return actions_; }
  // The shops' purchase dialog, and the shop kinds it sells for.
  static ShopTip& GetShopTip() { return Instance().shop_tip_; }

 private:
  void AddShopKind();

  ItemTip item_tip_;
  ShopTip shop_tip_;
  ItemActions actions_;
  ItemSources sources_;
};

}  // namespace corvanth
