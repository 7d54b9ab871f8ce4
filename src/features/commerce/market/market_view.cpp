/*
 * Builds the two-tab market window and owns the four dialogs for listing goods, searching, buying
 * and listing coin. Both tab pages are given the shared MarketData and a reference to this view,
 * so they can reach the dialogs through its public methods. Opening and closing the window also
 * switches the bag's shown flag.
 */
#include "features/commerce/market/market_view.h"

#include "features/commerce/market/market_ctrl.h"
#include "features/commerce/market/market_dialogs.h"
#include "features/commerce/market/market_pages.h"
#include "features/commerce/recharge/recharge_api.h"
#include "framework/audio/audio_manager.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/controls/common_bar.h"
#include "ui/controls/tabbar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int kTourItem = 22001;
constexpr int64_t kTourPrice = 30;
constexpr std::string_view kTabPicture = "toggle_115";

}  // namespace

// The base is initialised before the tip_ members, so nothing that runs during its construction
// may open a dialog through the view reference passed to the pages.
MarketView::MarketView(MarketData& data)
    : TabbedView({.name = "Market",
                  .title = Lang("Market", "Title"),
                  .texture_path_list = {"res/xui/market.png"}},
                 {{.index = GouMai,
                   .label = Lang("Market", "Tab1"),
                   .page = PageOf<MarketBuyPage>(std::ref(data), std::ref(*this)),
                   .config_tab = {{"market_ui_cfg", "layout_goumai"}}},
                  {.index = JiShou,
                   .label = Lang("Market", "Tab2"),
                   .page = PageOf<MarketSellPage>(std::ref(data), std::ref(*this)),
                   .config_tab = {{"market_ui_cfg", "layout_jishou"}}}}),
      tip_item_(std::make_unique<MarketListingView>(data)),
      tip_search_(std::make_unique<MarketSearchView>(data)),
      tip_buy_(std::make_unique<MarketBuyView>()),
      tip_coin_(std::make_unique<MarketCoinListingView>(data)) {}

// Defined where the dialog classes are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete.
MarketView::~MarketView() = default;

void MarketView::LoadCallBack(int, int loaded_times) {
  // Later loads stop here, or the title and the gold bar would be added again.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetMarket("t_market"));
  if (Tabbar* tabbar = GetTabbar()) tabbar->SetToggleImage(ResPath::GetCommon(kTabPicture));
  CommonBar::AddTo(*GetRootNode(), {"gold"});
}

void MarketView::AddTourStops(Scope& scope) {
  scope += Tour::Add(*tip_search_, [this] { OpenSearch(); });
  scope += Tour::Add(*tip_item_, [this] {
    const std::vector<ItemDataWrapper> goods = ItemData::Instance().GetMarketItemDataList();
    // Calling front() on an empty list is undefined, so with no goods the stop shows a default
    // item.
    OpenListing(goods.empty() ? ItemDataWrapper{} : goods.front());
  });
  scope += Tour::Add(*tip_buy_, [this] {
    // A listing made up on the spot, five of item 22001 for 30 gold with the password flag set, so
    // the stop needs no real listing.
    SaleItem locked{.seller_name = "Olwen the Pedlar",
                    .sale_item_type = MarketData::SaleItemTypeItem,
                    .item = {.item_id = kTourItem, .num = 5},
                    .price_type = MarketData::PriceTypeGold,
                    .gold_price = kTourPrice,
                    .is_need_password = 1};
    AskBuy(locked);
  });
  scope += Tour::Add(*tip_coin_, [this] { OnClickChuShou(); });
}

void MarketView::OnClearJishou() {
  tip_item_->Close();
  tip_coin_->Close();
}

void MarketView::OnClickChuShou() {
  // The first refusal ends the call, so while top-ups are closed a role short of coin hears only
  // of that. Coin equal to kCoinStep is enough.
  if (!recharge::IsOpenRecharge())
    return SysMsgCtrl::ErrorRemind(Lang("OpenServer", "NotOpenCloseBeta"));
  if (RoleData::Instance().GetRoleInfo().coin < MarketCoinListingView::kCoinStep)
    return SysMsgCtrl::ErrorRemind(Lang("Market", "Errors"));
  tip_coin_->Open();
}

void MarketView::OpenListing(const ItemDataWrapper& item) {
  tip_item_->Open();
  tip_item_->SetItem(item);
}

void MarketView::OpenSearch() { tip_search_->Open(); }

void MarketView::AskBuy(const SaleItem& listing) {
  tip_buy_->Open();
  tip_buy_->SetListing(listing);
}

// While the market is open the bag counts as not shown, as while the bag window is open.
void MarketView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  BagCtrl::Instance().is_show = false;
}

// Undoes OpenCallBack; without it the flag would stay false once the market is closed.
void MarketView::CloseCallBack(CloseReason) { BagCtrl::Instance().is_show = true; }

}  // namespace corvanth
