#pragma once

#include <memory>
#include <string>

#include "features/commerce/market/market_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class MarketView;

// The consignment market: players list item stacks for gold and buy each other's listings. The
// server holds the listings, searches them and settles each purchase.
class MarketCtrl : public BaseController, public Singleton<MarketCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[MarketCtrl] attempt to create singleton twice!";

  MarketCtrl();
  ~MarketCtrl() override;

  MarketData& Data() { return data_; }
  void Open();
  // The way players come: below the gold topped up that the market asks, the offer to top up.
  void OpenIfToppedUp();

  void SendPublicSaleSearch();
  // A password is six digits, or empty for none.
  static void SendddPublicSaleItem(int sale_index, int knapsack_index, int item_num,
                                   int64_t gold_price, int price_type, const std::string& password);
  static void SendPublicSaleCoin(int sale_index, int64_t gold_price, int64_t sale_value);
  static void SendRemovePublicSaleItem(int sale_index);
  static void SendPublicSaleGetUserItemList();
  // Refuses one's own listing, with a tip.
  static void SendBuyPublicSaleItem(const SaleItem& listing, const std::string& password);

 private:
  void OnAddPublicSaleItemAck(const SCAddPublicSaleItemAck&);
  void OnRemovePublicSaleItemAck(const SCRemovePublicSaleItemAck&);
  void OnBuyPublicSaleItemAck(const SCBuyPublicSaleItemAck&);
  void RegisterTipActions();
  void AskBuy(const SaleItem& listing);

  MarketData data_;
  std::unique_ptr<MarketView> view_;
  Token question_;
};

}  // namespace corvanth
