#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/windows/screen_view.h"

namespace corvanth {

// The base of the login's windows.
class LoginScreenView : public ScreenView {
 protected:
  // Without `reports_close_btn`, the screen binds its btn_close_window itself.
  LoginScreenView(std::string table, std::string record, std::vector<std::string> atlases,
                  int zodaer, bool reports_close_btn = true);

  // Shows the channel's own picture in "img_backdrop", if the content holds that file.
  bool UseChannelBackdrop(std::string_view file) const;
};

}  // namespace corvanth
