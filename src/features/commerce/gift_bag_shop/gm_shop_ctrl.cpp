#include "features/commerce/gift_bag_shop/gm_shop_ctrl.h"

#include "base/maths.h"
#include "features/commerce/gift_bag_shop/gm_shop_view.h"
#include "features/commerce/recharge/recharge_api.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/scene_events.h"
#include "player/activity/activity_data.h"
#include "player/items/item_catalogue.h"
#include "player/unlock/fun_open.h"
#include "player/vip/money_path.h"
#include "ui/windows/tour.h"

namespace corvanth {

// The shop is an open activity for the whole game: the activities' row shows its icon from then on.
GmShopCtrl::GmShopCtrl() : view_(std::make_unique<GmShopView>(data_)) {
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::GmShop, ACTIVITY_STATUS::OPEN);
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] { MainuiOpenCreate(); });
  scope_ += MoneyPath::Record().Connect([this] { FushGmShopShow(); });
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::GmShop, *view_);
  scope_ += Tour::Add(*view_, [this] { Open(); });
}

GmShopCtrl::~GmShopCtrl() = default;

void GmShopCtrl::Open() { view_->Open(); }

void GmShopCtrl::FushGmShopShow() {
  if (view_->IsOpen()) view_->Flush();
}

// Handing the price straight to the channel, untested and unasked, would charge a role on a cross
// server, or while top-ups are switched off, for a bag that cannot reach it, and a stray tap would
// spend real money. So the bag is asked and paid as every purchase with real money is.
Token GmShopCtrl::BuyBag(int seq) const {
  const GmGiftBagRow* row = FindBy(data_.GetGmListView(), &GmGiftBagRow::seq, seq);
  if (!row) return {};
  const std::string bag = ItemCatalogue::GetItemName(row->reward_item.item_id);
  return recharge::AskToPay(recharge::PayOffer(row->money, bag), PayKind::kGift, row->money, seq);
}

// The gold shop's icon calls for attention from the moment the HUD is up.
void GmShopCtrl::MainuiOpenCreate() { hud::SetIconPEVisibleByName(true, MainuiIconName::GmShop2); }

REGISTER_CONTROLLER(GmShopCtrl);

}  // namespace corvanth
