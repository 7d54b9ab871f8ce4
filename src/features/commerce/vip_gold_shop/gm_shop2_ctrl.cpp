#include "features/commerce/vip_gold_shop/gm_shop2_ctrl.h"

#include "features/commerce/vip_gold_shop/gm_shop2_view.h"
#include "features/common/tips/shop_tip.h"
#include "features/common/tips/tips_api.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/ui_folders.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// Last of the things to do and to buy: the shop is for the highest VIP levels only.
constexpr int kIconOrder = 100;

}  // namespace

GmShop2Ctrl::GmShop2Ctrl() : view_(std::make_unique<GmShop2View>(data_)) {
  RegisterMirror(data_.info);
  RegisterProtocol<CSGMShopOpera>();
  scope_ += data_.info.Follow(*view_);
  scope_ += data_.info.Connect([] { tips::Shop().Refresh(); });
  // The bound-gold tab of the general shop counts its red dot from the bound gold; this shop
  // shows none of its own.
  scope_ += RoleData::Instance().NotifyAttrChange([](const RoleChange& change) {
    if (change.Is(&RoleInfo::bind_gold)) Remind::Instance().DoRemind(RemindId::shop_moyu);
  });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::GmShop2, [this](std::optional<int>, const RouteParams&) { Open(); });
  scope_ += Hud::AddIcon({.name = MainuiIconName::GmShop2,
                          .area = HudIconArea::kTop,
                          .order = kIconOrder,
                          .route = GuideModuleName::GmShop2});
  scope_ += tips::Shop().kinds.Register(
      kShopTipKind, [this](int item_id, int seq) { return Sells(item_id, seq); });
  scope_ += Tour::Add(*view_, [this] { Open(1); });
}

GmShop2Ctrl::~GmShop2Ctrl() = default;

void GmShop2Ctrl::Open(std::optional<int> tab) { view_->Open(tab); }

void GmShop2Ctrl::FlushView() { view_->Flush(); }

void GmShop2Ctrl::SendGmShopBuy(GM_SHOP_OPERA_TYPE opera_type, int param1, int param2) {
  Send(CSGMShopOpera{.opera_type = opera_type, .param1 = param1, .param2 = param2});
}

// The most is the pieces that the gold pays within the daily limit, not what is left of it today:
// the server refuses what goes past that.
std::optional<ShopTipOffer> GmShop2Ctrl::Sells(int item_id, int seq) const {
  const std::optional<GmShop2Row> row = data_.GetItemCfgBySeq(seq);
  if (!row || row->reward_item.item_id != item_id) return std::nullopt;
  const ItemDataWrapper goods = row->reward_item;
  return ShopTipOffer{
      .item_id = goods.item_id,
      .is_bind = goods.is_bind,
      .unit_price = row->current_price,
      .price_picture = ResPath::GetCommon("glod"),
      .left = data_.GetRemainTimes(*row),
      .most = GmShop2Data::MostPieces(*row, RoleData::Instance().GetRoleInfo().gold),
      .buy = [seq](int count) { SendGmShopBuy(GM_SHOP_OPERA_TYPE::BUY, seq, count); }};
}

REGISTER_CONTROLLER(GmShop2Ctrl);

}  // namespace corvanth
