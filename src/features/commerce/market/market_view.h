#pragma once

#include <memory>

#include "protocol/market.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

class MarketData;
class MarketBuyView;
class MarketCoinListingView;
class MarketSearchView;
class MarketListingView;

// The consignment market: the buy tab searches the listings, the sell tab lists the bag's goods.
class MarketView : public TabbedView {
 public:
  static constexpr int GouMai = 1;
  static constexpr int JiShou = 2;

  explicit MarketView(MarketData& data);
  ~MarketView() override;

  // Closes both listing dialogs: the listing went through.
  void OnClearJishou();
  // Offers the coin listing dialog to a role with coin enough to sell, while top-ups are open.
  void OnClickChuShou();
  void OpenListing(const ItemDataWrapper& item);
  void OpenSearch();
  void AddTourStops(Scope& scope);
  // Buys at once, or asks first for the seller's password.
  void AskBuy(const SaleItem& listing);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason reason) override;

  std::unique_ptr<MarketListingView> tip_item_;
  std::unique_ptr<MarketSearchView> tip_search_;
  std::unique_ptr<MarketBuyView> tip_buy_;
  std::unique_ptr<MarketCoinListingView> tip_coin_;
};

}  // namespace corvanth
