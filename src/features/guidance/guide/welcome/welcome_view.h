#pragma once

#include <functional>

#include "base/singleton.h"
#include "features/guidance/guide/welcome/line_reveal.h"
#include "ui/windows/screen_view.h"

namespace corvanth {

// The first thing that a new role sees: a few lines that write themselves. One tap finishes them,
// and another closes the screen.
class WelcomeView : public ScreenView, public Singleton<WelcomeView> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[WelcomeView] Attemp to create a singleton twice !";

  WelcomeView();

  // Runs once, when the screen next closes.
  void SetClickCallBack(std::function<void()> call_back) { call_back_ = std::move(call_back); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason reason) override;
  void OnTap();
  void CloseAfter(double seconds);

  LineReveal lines_;
  int click_index_ = 0;
  std::function<void()> call_back_;
};

}  // namespace corvanth
