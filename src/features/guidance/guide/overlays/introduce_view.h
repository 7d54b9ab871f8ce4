#pragma once

#include <functional>
#include <string>

#include "ui/windows/screen_view.h"

namespace corvanth {

// The guide girl comes in from the left to explain something, and leaves on a tap.
class IntroduceView : public ScreenView {
 public:
  IntroduceView();

  // Runs on a tap that does not send her away, and when she has left.
  void SetClickCallBack(std::function<void()> on_click) { on_click_ = std::move(on_click); }
  // Opens the window. If she is here already, only her words change.
  void StartIntroduce(const std::string& content);
  void SetIsNeedCloseOnClick(bool closes) { is_need_close_on_click_ = closes; }
  void ClickAreaHandler();

 private:
  enum class Phase { kAway, kEntering, kTalking, kLeaving };

  void LoadCallBack(int index, int loaded_times) override;
  void CloseCallBack(CloseReason) override;
  void Enter();
  void EndIntroduce();
  void ReportClick() const;

  Phase phase_ = Phase::kAway;
  std::string content_;
  bool is_need_close_on_click_ = true;
  std::function<void()> on_click_;
};

}  // namespace corvanth
