#pragma once

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GodOnlineData;
class RoleDisplay;
struct RoleVo;

// The top player's figure, name and rank badge; a tap anywhere closes it.
class GodOnlineView : public XuiBaseView {
 public:
  explicit GodOnlineView(const GodOnlineData& data);

 private:
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;
  void DrawRole(const RoleVo& vo);

  const GodOnlineData& data_;
  Handle<RoleDisplay> display_;
  Token lookup_;
};

}  // namespace corvanth
