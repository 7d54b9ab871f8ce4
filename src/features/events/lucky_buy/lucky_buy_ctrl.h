#pragma once

#include <memory>

#include "features/events/lucky_buy/lucky_buy_combine.h"
#include "framework/base_controller.h"

namespace corvanth {

class LuckyBuyData;
class LuckyBuyView;
class LuckyBuyLastView;

// The lucky buy of the merged-server celebration: the player buys shares of a prize batch for
// gold, and each share wins one of the batch's eight prizes, which the wheel rolls to. The last
// winner of the batch's top prize has a window of its own.
class LuckyBuyCtrl : public BaseController, public Singleton<LuckyBuyCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[LuckyBuyCtrl]:Attempt to create singleton twice!";

  LuckyBuyCtrl();
  ~LuckyBuyCtrl() override;

  LuckyBuyCombine& Combine() { return combine_; }
  LuckyBuyData& Data() { return *data_; }
  LuckyBuyView& View() { return *view_; }
  LuckyBuyLastView& LastView() { return *last_view_; }

  void Open();
  void OpenLastInfo();

  // Whether the player skips the wheel. It lasts as long as the client, and while it is off the
  // bag announces a prize only after the wheel has had time to land.
  bool IsHide() const { return is_hide_; }
  void SetIsHide(bool hides);

  // The celebration's requests, which its model's controller sends: one purchase is
  // CSA_SUB_TYPE_LIMIT_BUY with 1.
  void SendCSARoleOperaReq(int sub_type, int param_1 = 0) const;
  void SendCSAQueryActivityInfo() const;

 private:
  void OnCSACloudBuyResult(const SCCSACloudBuyResult& result);

  LuckyBuyCombine combine_;
  std::unique_ptr<LuckyBuyView> view_;
  std::unique_ptr<LuckyBuyData> data_;
  std::unique_ptr<LuckyBuyLastView> last_view_;
  bool is_hide_ = false;
};

}  // namespace corvanth
