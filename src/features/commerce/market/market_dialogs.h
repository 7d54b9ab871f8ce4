#pragma once

#include <optional>
#include <string>

#include "protocol/market.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class MarketData;

// Lists a stack of the bag: how many, the price of the whole listing and, from VIP 4, a sale
// password. It stays open until the server takes the listing.
class MarketListingView : public XuiBaseView {
 public:
  explicit MarketListingView(MarketData& data);

  void SetItem(const ItemDataWrapper& item);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override { password_.reset(); }

  void SetCount(int64_t count);
  void AskPassword();
  void Confirm();
  void Send(int slot, int count, int64_t price);

  MarketData& data_;
  ItemDataWrapper item_;
  int count_ = 1;
  int64_t price_ = 2;
  // Held only until the request goes out or the dialog closes.
  std::optional<int> password_;  // 100000 to 999999.
  BaseCell* cell_ = nullptr;
};

// Lists an amount of the role's coin, in steps of ten thousand, for a price in gold. It stays open
// until the server takes the listing.
class MarketCoinListingView : public XuiBaseView {
 public:
  static constexpr int64_t kCoinStep = 10000;

  explicit MarketCoinListingView(MarketData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;

  void SetAmount(int64_t amount);
  void Confirm();

  MarketData& data_;
  int64_t role_coin_ = 0;  // Read at each opening.
  int64_t amount_ = 0;
  int64_t price_ = 0;
  BaseCell* cell_ = nullptr;
};

// The name-and-colour search of the buy tab.
class MarketSearchView : public XuiBaseView {
 public:
  explicit MarketSearchView(MarketData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void DrawColours();
  void Search();

  MarketData& data_;
  int cur_index_ = 0;  // 0 none, then green, blue, purple, orange.
};

// Asks for the seller's password of a listing that needs one, then buys it.
class MarketBuyView : public XuiBaseView {
 public:
  MarketBuyView();

  void SetListing(const SaleItem& listing);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;
  void ShowBalance();
  void Buy();

  SaleItem listing_;
  BaseCell* cell_ = nullptr;
};

}  // namespace corvanth
