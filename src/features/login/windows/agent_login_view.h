#pragma once

#include "features/login/windows/login_screen_view.h"

namespace corvanth {

// The channel's sign-in, over the login window: a button that starts the SDK's login, or the
// development channel's account form.
class AgentLoginView : public LoginScreenView {
 public:
  AgentLoginView();

 private:
  void LoadCallBack(int index, int loaded_times) override;

  void LoadSdkForm();
  void ShowPublication();
  void LoadDevelopmentForm();
  void OnClickBtnLogin();
  void SignInWithTypedName();
};

}  // namespace corvanth
