#pragma once

#include <cstdint>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Asks before a use of offline-time items that would pass the cap: what passes it is lost.
class OffLineOverstepView : public XuiBaseView {
 public:
  OffLineOverstepView();

  void SetData(int item_id, int64_t count);

 private:
  void LoadCallBack(int index, int loaded_times) override;

  int item_id_ = 0;
  int64_t item_num_ = 0;
};

}  // namespace corvanth
