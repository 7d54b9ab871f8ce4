#pragma once

#include <optional>

#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The end of a cross arena fight: won or lost, and the score, experience and item it brought.
// It closes on a tap or after five seconds, and then leaves the fight scene.
class KfOneVoneFisish : public XuiBaseView {
 public:
  static constexpr const char* kCountDownKey = "onevone_finish_confirm";
  static constexpr double kCloseSeconds = 5;

  KfOneVoneFisish();

  // 0 lost, anything else won; given before opening.
  void SetEndData(int result) { end_result_ = result; }
  void CloseViewHandler();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason) override;

  std::optional<int> end_result_;
  Token count_down_;
};

}  // namespace corvanth
