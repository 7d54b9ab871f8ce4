/*
 * Joins the market's window, its data and the server. Requests go out from the Send methods,
 * search results and own listings come back into the two mirrors of MarketData, and the three
 * acknowledgements show a notice and ask for the list that the change has made stale. Players
 * enter by the module's route, which checks their top-ups first. The item tip gets a buy and a
 * recall button, which act on the listing kept in MarketData when the tip was opened.
 */
#include "features/commerce/market/market_ctrl.h"

#include "features/commerce/market/market_view.h"
#include "features/common/tips/item_tip_parts.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "player/vip/money_path.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kIconName = "btn_market";

}  // namespace

MarketCtrl::MarketCtrl() : view_(std::make_unique<MarketView>(data_)) {
  RegisterMirror(data_.search);
  RegisterMirror(data_.own);
  RegisterProtocol(&MarketCtrl::OnAddPublicSaleItemAck);
  RegisterProtocol(&MarketCtrl::OnRemovePublicSaleItemAck);
  RegisterProtocol(&MarketCtrl::OnBuyPublicSaleItemAck);
  RegisterProtocol<CSAddPublicSaleItem>();
  RegisterProtocol<CSPublicSaleGetUserItemList>();
  RegisterProtocol<CSRemovePublicSaleItem>();
  RegisterProtocol<CSPublicSaleSearch>();
  RegisterProtocol<CSBuyPublicSaleItem>();
  // The icon below names this same route, so a click on it meets the top-up check too.
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Market,
      [this](std::optional<int>, const RouteParams&) { OpenIfToppedUp(); });
  scope_ += Hud::AddIcon({.name = kIconName, .route = GuideModuleName::Market});
  // The tour calls Open directly and does not pass the top-up check.
  scope_ += Tour::Add(*view_, [this] { Open(); });
  view_->AddTourStops(scope_);
  RegisterTipActions();
}

MarketCtrl::~MarketCtrl() = default;

void MarketCtrl::Open() { view_->Open(); }

// Before any top-up record the role counts as having topped up nothing.
void MarketCtrl::OpenIfToppedUp() {
  const int64_t limit = data_.OpenGoldLimit();
  // Having topped up exactly the limit is enough.
  if (MoneyPath::HistoryRecharge().value_or(0) >= limit) return Open();
  // The token is kept in the controller because this question appears in place of opening the
  // window, not as part of it.
  question_ = Alert::Ask({.text = Lang("Market", "OpenLimit", limit), .on_ok = [] {
                            FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge,
                                                               TabIndex::recharge_cz);
                          }});
}

// Sends the settings as they stand, so a caller changes them through GetSearchConfig first.
void MarketCtrl::SendPublicSaleSearch() { Send(data_.GetSearchConfig()); }

// Lists a stack from the bag. The slot in sale_index is the caller's choice;
// MarketData::GetValidIndex finds a free one.
void MarketCtrl::SendddPublicSaleItem(int sale_index, int knapsack_index, int item_num,
                                      int64_t gold_price, int price_type,
                                      const std::string& password) {
  Send(CSAddPublicSaleItem{.sale_index = sale_index,
                           .knapsack_index = knapsack_index,
                           .item_num = item_num,
                           .gold_price = gold_price,
                           .price_type = price_type,
                           .sale_item_type = MarketData::SaleItemTypeItem,
                           .sale_password = Secret(password)});
}

// Lists coin for gold: sale_value is the amount of coin and gold_price what the buyer pays. The
// bag place, item count and password keep their defaults.
void MarketCtrl::SendPublicSaleCoin(int sale_index, int64_t gold_price, int64_t sale_value) {
  Send(CSAddPublicSaleItem{.sale_index = sale_index,
                           .gold_price = gold_price,
                           .sale_value = sale_value,
                           .price_type = MarketData::PriceTypeGold,
                           .sale_item_type = MarketData::SaleItemTypeCoin});
}

void MarketCtrl::SendRemovePublicSaleItem(int sale_index) {
  Send(CSRemovePublicSaleItem{sale_index});
}

void MarketCtrl::SendPublicSaleGetUserItemList() { Send(CSPublicSaleGetUserItemList{}); }

void MarketCtrl::SendBuyPublicSaleItem(const SaleItem& listing, const std::string& password) {
  if (RoleData::Instance().GetIsMainRole(listing.seller_uid))
    return SysMsgCtrl::ErrorRemind(Lang("Market", "GouMaiTips"));
  // RewriteCoin gives a coin listing an item id and count for display, and these must not go out
  // as a real item. A listing of 50000 coin is sent with item 0, count 0 and sale_value 50000.
  const bool is_item = listing.sale_item_type == MarketData::SaleItemTypeItem;
  Send(CSBuyPublicSaleItem{.seller_uid = listing.seller_uid,
                           .sale_index = listing.sale_index,
                           .item_id = is_item ? listing.item.item_id : 0,
                           .item_num = is_item ? static_cast<int>(listing.item.num) : 0,
                           .gold_price = listing.gold_price,
                           .sale_value = listing.sale_value,
                           .sale_item_type = listing.sale_item_type,
                           .price_type = listing.price_type,
                           .sale_password = Secret(password)});
}

void MarketCtrl::OnAddPublicSaleItemAck(const SCAddPublicSaleItemAck&) {
  SysMsgCtrl::ErrorRemind(Lang("Market", "JiShouSucc"));
  // The new listing's slot counts as free until the own list is read again, so GetValidIndex could
  // offer it twice.
  SendPublicSaleGetUserItemList();
  view_->OnClearJishou();
}

// The plain rule answers a withdrawal with the notice alone and asks for no list. The own
// listings would then keep showing a listing that is gone, with its slot still taken, until
// something else asked again: the list is asked for here, so the withdrawn listing leaves at once.
void MarketCtrl::OnRemovePublicSaleItemAck(const SCRemovePublicSaleItemAck&) {
  SysMsgCtrl::ErrorRemind(Lang("Market", "RecallSucc"));
  SendPublicSaleGetUserItemList();
}

void MarketCtrl::OnBuyPublicSaleItemAck(const SCBuyPublicSaleItemAck&) {
  // Repeats the last search with unchanged settings, so that the results reflect the purchase.
  SendPublicSaleSearch();
  SysMsgCtrl::ErrorRemind(Lang("Market", "BuySucc"));
}

void MarketCtrl::RegisterTipActions() {
  // The pointer leads into the data's kept listing, so it is used at once and not stored. Null
  // means that no listing is kept or that the tip shows another item.
  const auto listing_of = [this](const TipItem& tip) -> const SaleItem* {
    const std::optional<SaleItem>& listing = data_.TipListing();
    return listing && listing->item.item_id == tip.item.item_id ? &*listing : nullptr;
  };
  scope_ += ItemTipParts::AddAction(
      {.name = "btn_market_buy",
       .label = Lang("Market", "Buy"),
       .order = 10,
       .offered =
           [listing_of](const TipItem& tip) {
             // Only the item id is compared with the listing, so the origin is needed to tell a
             // tip from the buy tab from other tips of the same item. The run step dereferences
             // the listing without a test and relies on this answer.
             return tip.origin == ItemTipOrigin::FROME_MARKET_GOUMAI && listing_of(tip);
           },
       .run = [this, listing_of](const TipItem& tip) { AskBuy(*listing_of(tip)); }});
  scope_ += ItemTipParts::AddAction(
      {.name = "btn_market_recall",
       .label = Lang("Market", "Recall"),
       .order = 10,
       .offered =
           [listing_of](const TipItem& tip) {
             // The origin differs from that of the buy button, so one tip never offers both, and
             // they can share an order.
             return tip.origin == ItemTipOrigin::FROM_MARKET_JISHOU && listing_of(tip);
           },
       .run = [listing_of](
                  const TipItem& tip) { SendRemovePublicSaleItem(listing_of(tip)->sale_index); }});
}

// Buying goes through the window, whereas a recall is sent straight from the tip.
void MarketCtrl::AskBuy(const SaleItem& listing) { view_->AskBuy(listing); }

REGISTER_CONTROLLER(MarketCtrl);

}  // namespace corvanth
