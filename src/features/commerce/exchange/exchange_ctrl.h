#pragma once

#include <memory>
#include <optional>

#include "features/commerce/exchange/exchange_data.h"
#include "features/common/tips/shop_tip.h"
#include "framework/base_controller.h"

namespace corvanth {

class ExchangeView;

// The exchange shops: the role's exchange records, the window and the requests. The server
// carries out every exchange and pushes the new records.
class ExchangeCtrl : public BaseController, public Singleton<ExchangeCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ExchangeCtrl] Attemp to create a singleton twice !";

  ExchangeCtrl();
  ~ExchangeCtrl() override;

  // Opens `page` (1 when absent); `title` selects that title row once the page shows.
  void Open(std::optional<int> page = {}, std::optional<int> title = {});
  // Redraws the score panel, for modules whose score changes.
  void Flush();
  ExchangeView& GetExchangeView() { return *view_; }
  ExchangeData& GetExchangeData() { return data_; }

  static void SendScoreToItemConvertReq(int convert_type, int seq, int num);
  static void SendGetConvertRecordInfoReq();
  static void SendConvertItemPriceInfo(int convert_type, int seq, int num);

 private:
  void FlushViewAndRemind();
  // What the purchase dialog sells under an exchange kind.
  std::optional<ShopTipOffer> Sells(int item_id, int convert_type) const;

  ExchangeData data_;
  std::unique_ptr<ExchangeView> view_;
};

}  // namespace corvanth
