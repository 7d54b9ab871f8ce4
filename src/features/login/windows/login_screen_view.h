#pragma once

#include <string>
#include <string_view>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The base of the login's windows: one layout record that fills the screen, built at once.
class LoginScreenView : public XuiBaseView {
 protected:
  LoginScreenView(std::string table, std::string record, std::string atlas, int zodaer);

  Node& Screen() const { return GetNode(record_); }
  // Shows the channel's own picture in "img_backdrop", if the content holds that file.
  bool UseChannelBackdrop(std::string_view file) const;

  void ResizeCallBack() override;

 private:
  void BeforeBuild() final;

  std::string record_;
};

}  // namespace corvanth
