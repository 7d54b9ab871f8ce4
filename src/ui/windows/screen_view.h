#pragma once

#include <string>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A window with no chrome, whose one layout record fills the screen and is built at once.
class ScreenView : public XuiBaseView {
 protected:
  ScreenView(std::string table, std::string record, ViewSettings settings);

  Node& Screen() const { return GetNode(record_); }
  void ResizeCallBack() override;

 private:
  void BeforeBuild() final;

  std::string record_;
};

}  // namespace corvanth
