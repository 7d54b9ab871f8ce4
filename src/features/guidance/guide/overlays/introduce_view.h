#pragma once

#include <functional>
#include <string>

#include "ui/windows/screen_view.h"

namespace corvanth {

// The guide girl comes in from the left to explain something, and leaves on a tap.
class IntroduceView : public ScreenView {
 public:
  IntroduceView();

  // Runs on a tap that does not send her away, and each time the introduction closes.
  void SetClickCallBack(std::function<void()> on_click) { on_click_ = std::move(on_click); }
  // Opens the window. If she is here already, only her words change.
  void StartIntroduce(const std::string& content);
  void SetIsNeedCloseOnClick(bool closes) { is_need_close_on_click_ = closes; }
  void ClickAreaHandler();
  // Closes at once, wherever she is, and then runs the click function: a tutorial that ends while
  // she talks still hears its tap once. Nothing happens while the introduction is closed.
  void CloseIntroduce();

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
