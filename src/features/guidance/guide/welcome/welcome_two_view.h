#pragma once

#include "base/singleton.h"
#include "features/guidance/guide/welcome/line_reveal.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A verse that unrolls over the scene while a new role is born, and fades. It takes no touches.
class WelcomeTwoView : public XuiBaseView, public Singleton<WelcomeTwoView> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[WelcomeTwoView] Attemp to create a singleton twice !";

  WelcomeTwoView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason reason) override;

  LineReveal lines_;
};

}  // namespace corvanth
