#pragma once

#include <array>

#include "features/events/bizuo/activity_hall_rows.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// An activity of the hall told at length: when and from which level it runs, whether it was
// joined today, and its first four rewards. A tap anywhere closes it.
class BiZuoActivityDescView : public XuiBaseView {
 public:
  static constexpr int kRewardCells = 4;

  BiZuoActivityDescView();

  void SetData(HallActivity row) { data_ = std::move(row); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  HallActivity data_;
  std::array<Handle<BaseCell>, kRewardCells> cells_;
};

}  // namespace corvanth
