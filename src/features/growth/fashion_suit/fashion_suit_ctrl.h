#pragma once

#include <memory>

#include "features/growth/fashion_suit/fashion_suit_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class SuitExchangeView;

// Fashion suits: the suit tab of the looks window, the suit state that the server pushes and the
// exchange window.
class FashionSuitCtrl : public BaseController, public Singleton<FashionSuitCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[FashionSuitCtrl]:Attempt to create singleton twice!";

  FashionSuitCtrl();
  ~FashionSuitCtrl() override;

  FashionSuitData& GetData() { return data_; }
  SuitExchangeView& GetExchangeView() { return *exchange_view_; }

  // The suit tab never shows a red dot.
  static int CheckFashionRemind() { return 0; }
  // Nothing in the game calls it; the console's route and the tour do.
  void OpenSuitExchange();
  // The shop, on its fashion tab.
  static void OpenFashionShop();
  int CheckGoodsRemNumIsOk() const;
  static void SendShiZhuangSuitOperaReq(int opera_type, int param_1 = 0, int param_2 = 0);

 private:
  void OnShiZhuangSuitAllInfo();

  FashionSuitData data_;
  std::unique_ptr<SuitExchangeView> exchange_view_;
};

}  // namespace corvanth
