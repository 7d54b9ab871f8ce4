#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The main role's six seal attributes that count against the ShengYin bosses: penetration and
// resistance of demon, magic and divine power. A tap anywhere closes it.
class SYAttView : public XuiBaseView {
 public:
  SYAttView();

 private:
  void OnFlush(const FlushRequests&, int index) override;
};

}  // namespace corvanth
