#pragma once

#include <array>

#include "features/commerce/baiyuan_gift/baiyuan_gift_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// Today's hundred-yuan offer: what the chest holds, and the top-up that buys it.
class BaiYuanGiftView : public XuiBaseView {
 public:
  explicit BaiYuanGiftView(const BaiYuanGiftData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override { cells_ = {}; }

  void FillGift();

  const BaiYuanGiftData& data_;
  std::array<BaseCell*, BaiYuanGiftData::kShownItems> cells_{};
};

}  // namespace corvanth
