#pragma once

#include <string>
#include <string_view>

#include "ui/windows/screen_view.h"

namespace corvanth {

// The base of the login's windows.
class LoginScreenView : public ScreenView {
 protected:
  LoginScreenView(std::string table, std::string record, std::string atlas, int zodaer);

  // Shows the channel's own picture in "img_backdrop", if the content holds that file.
  bool UseChannelBackdrop(std::string_view file) const;
};

}  // namespace corvanth
