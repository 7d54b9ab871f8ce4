#pragma once

#include "features/social/marriage/marry_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class MarryTitleItemRender;

// The couple titles that a marriage earns: each asks for a ring level, an intimacy with the
// lover and perhaps a baby, and is claimed once.
class MarryTitleView : public XuiBaseView {
 public:
  explicit MarryTitleView(MarryData& data);
  ~MarryTitleView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  MarryData& data_;
  ListView<MarryTitleItemRender>* list_ = nullptr;
};

}  // namespace corvanth
