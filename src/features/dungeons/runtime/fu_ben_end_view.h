#pragma once

#include <optional>

#include "features/events/daily_activity/daily_activity_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The end of a scored daily activity, the beast plaza or the tower of demons: the score, coin
// and experience earned, taken once, twice or three times over. The server prices and decides
// the multiple; the panel only sends the choice.
class FuBenEndView : public XuiBaseView {
 public:
  static constexpr int kMultiples = 3;

  FuBenEndView();

  // Kept for the next opening.
  void SetEndData(DailyEndViewData data) { data_ = std::move(data); }
  int Multiple() const { return multiple_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void Select(int multiple);
  void Claim(int times) const;
  void OnClose();

  std::optional<DailyEndViewData> data_;
  int multiple_ = 1;
};

}  // namespace corvanth
