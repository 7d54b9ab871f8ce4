#pragma once

#include "features/social/marriage/marry_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The banquet's side panel: gathers made, experience earned, the bow, the red bags, and the two
// banquet items to use or to buy.
class MarryHunYanTask : public XuiBaseView {
 public:
  static constexpr int kSparkler = 22100;
  static constexpr int kFirework = 22101;

  explicit MarryHunYanTask(MarryData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void FlushItems();
  // Decided by the count the bag holds at the press.
  void OnItemButton(int item_id);

  MarryData& data_;
};

// The couple's bow: the ceremony's animations and fireworks while it lasts.
class MarryBaiTangView : public XuiBaseView {
 public:
  MarryBaiTangView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
};

}  // namespace corvanth
