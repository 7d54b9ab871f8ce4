#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/tabbar.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A window that covers the screen, with a picture behind it, a close button in the screen's corner
// and a tab bar down its right edge.
class FullBaseView : public XuiBaseView {
 public:
  using XuiBaseView::XuiBaseView;

 protected:
  // In the constructor. Without a path, the common picture.
  void SetHasCommonBag(bool has_common_bg, bool has_tabbar_bg = false, std::string rul_path = {});

  // These do nothing before the first load, and nothing more the second time.
  void CreateDefCloseBtn();
  void CreateTabBarBg();
  Tabbar* CreateDefTabbar(std::function<void(int index)> on_select, std::vector<TabLabel> tabs);

 private:
  void AfterBuild() final;
  void CreateTabBarBg(int z_order);
  int GroupedStripZOrder() const;
  // Adds a node to the real root, and keeps it on a rectangle of the screen.
  Node& Pin(std::unique_ptr<Node> node, int z_order, std::function<Rect(Size screen)> place);

  bool has_common_bg_ = false;
  bool has_tabbar_bg_ = false;
  std::string rul_path_;
  Handle<Node> def_close_btn_;
  Handle<Node> tabbar_bg_;
  Handle<Tabbar> tabbar_;
};

}  // namespace corvanth
