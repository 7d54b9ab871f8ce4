#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class OfflineRestData;

// What the last absence gained: the time spent and left, the levels, the experience and the
// equipment gained and eaten.
class OfflineRestView : public XuiBaseView {
 public:
  explicit OfflineRestView(const OfflineRestData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  const OfflineRestData& data_;
};

}  // namespace corvanth
