#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A short note on how the maze is played.
class MazeTip : public XuiBaseView {
 public:
  MazeTip();

 private:
  void OnFlush(const FlushRequests&, int index) override;
};

}  // namespace corvanth
