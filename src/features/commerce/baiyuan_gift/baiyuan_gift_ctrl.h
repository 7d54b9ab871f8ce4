#pragma once

#include <memory>

#include "features/commerce/baiyuan_gift/baiyuan_gift_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class BaiYuanGiftView;

// The hundred-yuan offer: one top-up of a fixed amount a day brings a gift chest. The top-up is an
// ordinary payment; the server says when today's offer is bought.
class BaiYuanGiftCtrl : public BaseController, public Singleton<BaiYuanGiftCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[BaiYuanGiftCtrl] attempt to create singleton twice!";

  BaiYuanGiftCtrl();
  ~BaiYuanGiftCtrl() override;

  BaiYuanGiftData& Data() { return data_; }
  BaiYuanGiftView& View() { return *view_; }

  void Open();
  // The offer never asks to be looked at.
  static int CheckBaiYuanGift() { return 0; }

 private:
  BaiYuanGiftData data_;
  std::unique_ptr<BaiYuanGiftView> view_;
};

}  // namespace corvanth
