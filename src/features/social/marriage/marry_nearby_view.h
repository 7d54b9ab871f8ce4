#pragma once

#include <vector>

#include "protocol/role_vo.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class MarryNearbySingleRender;

// The single players of the other sex around the role who are not its friends yet, each with a
// way to befriend them.
class NearbySingleView : public XuiBaseView {
 public:
  NearbySingleView();
  ~NearbySingleView() override;

  // Other sex, no lover, no shadow copy, not a friend; in the scene's order.
  static std::vector<RoleVo> GetNearbySingles();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  ListView<MarryNearbySingleRender>* list_ = nullptr;
};

}  // namespace corvanth
