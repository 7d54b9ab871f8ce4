#pragma once

#include <optional>

#include "features/dungeons/runtime/fu_ben_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The result of a failed run: three ways to grow stronger, an exit, and a close count-down after
// which the hall reopens on the dungeon last entered.
class FuBenLoseView : public XuiBaseView {
 public:
  static constexpr const char* kCountDownKey = "txgjs_close_timer";

  FuBenLoseView();

  // Kept, though the panel shows nothing of it.
  void SetEndData(const std::optional<CommonPassVo>& pass) { pass_ = pass; }
  // Seconds; 0 shows no count-down and waits for the exit button.
  void FbCloseTime(int seconds) { end_time_ = seconds; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void Exit();

  std::optional<CommonPassVo> pass_;
  int end_time_ = 0;
};

}  // namespace corvanth
