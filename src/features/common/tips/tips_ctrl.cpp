/*
 * Ties the item tip and the purchase dialog to the rest of the client. The constructor registers
 * the standard sections, the link tags, the tour entries and the gold shop, and holds them all in
 * the controller's scope. Opening an item looks up its table row first, then lets features with
 * their own window take it, and only then fills the shared tip.
 */
#include "features/common/tips/tips_ctrl.h"

#include "features/common/tips/item_links.h"
#include "features/common/tips/item_sections.h"
#include "framework/resources/res_path.h"
#include "player/items/equip_data.h"
#include "player/shop/shop_ctrl.h"
#include "player/unlock/fun_open.h"
#include "protocol/knapsack.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int kTourShopItem = 22011;

}  // namespace

TipsCtrl::TipsCtrl() {
  AddStandardTipSections(scope_);
  AddItemLinkTags(scope_);
  scope_ += Tour::Add(item_tip_, [] {
    const ItemGrids& worn = EquipData::Instance().GetDataList();
    OpenItem(worn.empty() ? ItemDataWrapper{COMMON_CONSTS::OpenBagItemId} : worn.begin()->second);
  });
  AddShopKind();
}

// The shop sells for gold whatever has a gold price, and redraws the dialog after a purchase.
void TipsCtrl::AddShopKind() {
  scope_ +=
      shop_tip_.kinds.Register(GameEnum::SHOP, [](int item_id, int) -> std::optional<ShopTipOffer> {
        const int64_t gold = ShopData::GetItemGold(item_id);
        if (gold <= 0) return std::nullopt;
        // No ask_price is set, so the dialog shows the unit price times the count: 30 gold at a
        // count of 4 reads 120.
        return ShopTipOffer{.item_id = item_id,
                            .unit_price = gold,
                            .price_picture = ResPath::GetCommon("glod"),
                            .most = ShopTip::kMostPerBuy,
                            .buy = [item_id](int count) { ShopCtrl::SendShopBuy(item_id, count); }};
      });
  // The event may arrive while the dialog is closed; Refresh then does nothing.
  scope_ +=
      GlobalEventSystem::Bind(ShopEventType::SHOP_VIEW_FLUSH, [this] { shop_tip_.Refresh(); });
  scope_ += Tour::Add(shop_tip_, [this] { shop_tip_.SetData(kTourShopItem, 0, GameEnum::SHOP); });
}

void TipsCtrl::OpenItem(const ItemDataWrapper& item, ItemTipOrigin origin,
                        std::vector<ItemTipButton> extra_buttons) {
  const TipItem tip{item, ItemData::GetItemConfig(item.item_id), origin};
  // The null check must stay first, because the own_tips hooks are promised a tip with a config.
  if (!tip.config || ItemTipParts::Instance().own_tips.Any(tip)) return;
  Instance().item_tip_.SetData(tip, std::move(extra_buttons));
}

void TipsCtrl::OpenPanelByName(std::string_view route, std::optional<int> item_id) {
  FunOpen::Instance().OpenViewNameByCfg(route, item_id);
}

REGISTER_CONTROLLER(TipsCtrl);

}  // namespace corvanth
