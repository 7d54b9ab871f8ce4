#include "features/commerce/secret_shop/secret_shop_ctrl.h"

#include "features/commerce/secret_shop/secret_shop_view.h"
#include "framework/constants/guide_module_name.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/scene/place_seams.h"
#include "world/scene/placed_objects.h"
#include "world/scene/scene.h"

namespace corvanth {

SecretShopCtrl::SecretShopCtrl() : view_(std::make_unique<SecretShopView>(data_)) {
  RegisterMirror(data_.mys_npc);
  RegisterMirror(data_.info);
  scope_ += data_.mys_npc.Connect([this] { OnMysteriosNpcRefresh(); });
  RegisterProtocol<CSMysteriosshopOperate>();
  scope_ += data_.info.Follow(*view_);
  scope_ +=
      PlaceSeams::Instance().mysterious_merchant.Provide([this]() -> std::optional<WanderingNpc> {
        if (!data_.mys_npc.Received()) return std::nullopt;
        const SCMysteriosNpcRefresh& npc = *data_.mys_npc;
        return WanderingNpc{npc.npc_sceneid, {npc.npc_x, npc.npc_y}, data_.NpcId()};
      });
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::MysteriousShop, *view_);
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += view_->AddTourStops();
}

SecretShopCtrl::~SecretShopCtrl() = default;

void SecretShopCtrl::Open() { view_->Open(); }

void SecretShopCtrl::SendSecretShopBuy(MYSTERIOUSSHOP_OPERATE_TYPE operate_type, int seq,
                                       int count) {
  Send(CSMysteriosshopOperate{operate_type, seq, count});
}

// The merchant leaves only when the server names another place; its leaving time is for the
// count-down alone.
void SecretShopCtrl::OnMysteriosNpcRefresh() {
  if (Scene* scene = Scene::TryInstance()) scene->Placed().CheckClientMysteriousShopNpc();
  view_->Flush();
}

REGISTER_CONTROLLER(SecretShopCtrl);

}  // namespace corvanth
