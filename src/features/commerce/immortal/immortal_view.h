#pragma once

#include "features/commerce/immortal/immortal_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The three privilege cards side by side: what each gives, its days left, its daily box and its
// buying button.
class ImmortalView : public XuiBaseView {
 public:
  explicit ImmortalView(const ImmortalData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  void BuildCard(int type);
  void DrawCard(int type);
  void OnClickJihuo(int type);

  const ImmortalData& data_;
};

}  // namespace corvanth
