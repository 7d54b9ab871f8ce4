/*
 * Connects the merchant's server records with its window, the scene and the purchase dialog. The
 * constructor registers both mirrors and collects the subscriptions in scope_. The scene and the
 * dialog pull what they need through callbacks that read data_ when asked, while a new merchant
 * record makes the scene check its merchant and flushes the window.
 */
#include "features/commerce/secret_shop/secret_shop_ctrl.h"

#include <algorithm>

#include "features/commerce/secret_shop/secret_shop_view.h"
#include "features/common/tips/shop_tip.h"
#include "features/common/tips/tips_api.h"
#include "framework/constants/guide_module_name.h"
#include "player/shop/shop_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/scene/place_seams.h"
#include "world/scene/placed_objects.h"
#include "world/scene/scene.h"

namespace corvanth {

// data_ is declared before view_, so it exists before the view that is handed it and is destroyed
// after it.
SecretShopCtrl::SecretShopCtrl() : view_(std::make_unique<SecretShopView>(data_)) {
  RegisterMirror(data_.mys_npc);
  RegisterMirror(data_.info);
  scope_ += data_.mys_npc.Connect([this] { OnMysteriosNpcRefresh(); });
  RegisterProtocol<CSMysteriosshopOperate>();
  scope_ += data_.info.Follow(*view_);
  scope_ += data_.info.Connect([] { ShopCtrl::FlushView(); });
  scope_ +=
      PlaceSeams::Instance().mysterious_merchant.Provide([this]() -> std::optional<WanderingNpc> {
        // Until the first record arrives there is no place to report.
        if (!data_.mys_npc.Received()) return std::nullopt;
        const SCMysteriosNpcRefresh& npc = *data_.mys_npc;
        return WanderingNpc{npc.npc_sceneid, {npc.npc_x, npc.npc_y}, data_.NpcId()};
      });
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::MysteriousShop, *view_);
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += tips::Shop().kinds.Register(
      GameEnum::SECRET_SHOP, [this](int item_id, int seq) { return Sells(item_id, seq); });
}

// Defined here because the header only forward-declares SecretShopView, and unique_ptr needs the
// complete type to delete it.
SecretShopCtrl::~SecretShopCtrl() = default;

void SecretShopCtrl::Open() { view_->Open(); }

void SecretShopCtrl::SendSecretShopBuy(MYSTERIOUSSHOP_OPERATE_TYPE operate_type, int seq,
                                       int count) {
  Send(CSMysteriosshopOperate{operate_type, seq, count});
}

// The server judges the limit and the funds; the dialog only keeps the count within sense.
std::optional<ShopTipOffer> SecretShopCtrl::Sells(int item_id, int seq) const {
  const MysteriousShopItemRow* row = data_.GetItemDataListByType(seq);
  // The seq must still stand for the item asked about; otherwise nothing is offered.
  if (!row || row->itemid != item_id) return std::nullopt;
  const MysteriousSaleItem* record = data_.GetBuyNumListBySeq(seq);
  // No record counts as nothing bought. A limit of 5 with 2 bought leaves 3; with 7 bought it
  // leaves 0, not -2.
  const int left = std::max(row->count_limit - (record ? record->buynum : 0), 0);
  return ShopTipOffer{
      .item_id = row->itemid,
      .is_bind = row->isbind,
      .unit_price = row->price,
      .price_picture = SecretShopData::PricePicture(row->price_type),
      .left = left,
      .most = left,
      .buy = [seq](int count) {
        // Captures only seq and calls a static method, so the callback holds no pointer to the
        // controller.
        SendSecretShopBuy(MYSTERIOUSSHOP_OPERATE_TYPE::MYSTERIOUSSHOP_OPERATE_TYPE_BUY, seq, count);
      }};
}

// The merchant leaves only when the server names another place; its leaving time is for the
// count-down alone.
void SecretShopCtrl::OnMysteriosNpcRefresh() {
  // There may be no scene when the record arrives; the view is flushed either way.
  if (Scene* scene = Scene::TryInstance()) scene->Placed().CheckClientMysteriousShopNpc();
  view_->Flush();
}

REGISTER_CONTROLLER(SecretShopCtrl);

}  // namespace corvanth
