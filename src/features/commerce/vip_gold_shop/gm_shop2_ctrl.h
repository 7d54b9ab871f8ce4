#pragma once

#include <memory>
#include <optional>

#include "features/commerce/vip_gold_shop/gm_shop2_data.h"
#include "features/common/tips/shop_tip.h"
#include "framework/base_controller.h"

namespace corvanth {

class GmShop2View;

// The VIP gold shop: a tab for each VIP level from 19, whose goods are sold for gold within daily
// limits that the server counts; a purchase goes through the shops' purchase dialog.
class GmShop2Ctrl : public BaseController, public Singleton<GmShop2Ctrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[GmShop2Ctrl]:Attempt to create singleton twice!";

  // The purchase dialog's kind for this shop, beside those of GameEnum.
  static constexpr int kShopTipKind = 4;

  GmShop2Ctrl();
  ~GmShop2Ctrl() override;

  // At that tab, or the one shown last (tab 1 the first time).
  void Open(std::optional<int> tab = std::nullopt);
  void FlushView();
  static void SendGmShopBuy(GM_SHOP_OPERA_TYPE opera_type, int param1 = 0, int param2 = 0);

  const GmShop2Data& Data() const { return data_; }

 private:
  // What the purchase dialog sells for this shop, under the goods' seq.
  std::optional<ShopTipOffer> Sells(int item_id, int seq) const;

  GmShop2Data data_;
  std::unique_ptr<GmShop2View> view_;
};

}  // namespace corvanth
