#pragma once

#include "features/guidance/guide/welcome/line_reveal.h"
#include "ui/windows/screen_view.h"

namespace corvanth {

// The first thing that a new role sees: a few lines that write themselves. One tap finishes them,
// and another closes the screen.
class WelcomeView : public ScreenView {
 public:
  WelcomeView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnTap();
  void CloseAfter(double seconds);

  LineReveal lines_;
  int click_index_ = 0;
};

}  // namespace corvanth
