#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/seam.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// What the purchase dialog sells: one item of one shop, and how the shop takes the order.
struct ShopTipOffer {
  int item_id = 0;
  int is_bind = 0;
  int64_t unit_price = 0;     // At a count of one.
  std::string price_picture;  // The money that pays.
  std::optional<int> left;    // What the role may still buy, where the shop limits it.
  int most = 1;               // The count stays within 1..most.
  // Where the cost of a count is the server's to say: asked on each change of the count, and
  // answered through ShopTip::ComputedValueExchangeShop.
  std::function<void(int count)> ask_price;
  std::function<void(int count)> buy;
};

// The shops' purchase dialog: an item, a count within what the shop allows, and its cost. Each
// kind of shop (GameEnum::SHOP, SECRET_SHOP, EXCHANGE_GUILD) says what it sells under a value of
// its own: a row's seq, an exchange kind.
class ShopTip : public XuiBaseView {
 public:
  static constexpr int kMostPerBuy = 999;
  // The offer of an item under a value, or nothing when the shop does not sell it.
  using Sells = std::function<std::optional<ShopTipOffer>(int item_id, int value)>;

  ShopTip();

  // Opens on the offer; a shop kind that sells nothing there opens nothing.
  void SetData(int item_id, int value, int shop_kind, int count = 1);
  // The server's cost for the count shown.
  void ComputedValueExchangeShop(int64_t cost);
  // After a purchase: the offer is asked again and the count kept within it.
  void Refresh();

  Registry<int, Sells> kinds{"shop_tip_kinds"};

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  struct Asked {
    int item_id = 0;
    int value = 0;
    int shop_kind = 0;
  };

  std::optional<ShopTipOffer> OfferOf(const Asked& asked) const;
  void SetCount(int64_t count);

  Asked asked_;
  ShopTipOffer offer_;
  int count_ = 1;
  std::optional<int64_t> cost_;  // The server's, for `count_`.
  int unanswered_ = 0;           // Price questions still out.
  BaseCell* cell_ = nullptr;
};

}  // namespace corvanth
