#pragma once

#include "features/guidance/popups/guide_popups.h"
#include "player/guide/guide_targets.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class DropMenu;

// The menu below the HUD's icon for a new server's events.
class OpenServerMenuView : public XuiBaseView {
 public:
  OpenServerMenuView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void OnClickEntry(OpenServerMenuIndex index);
  std::optional<GuideTarget> GetGuideUiCallBack(std::string_view ui_name);

  Handle<DropMenu> menu_;
  std::vector<OpenServerMenuIndex> listed_;
};

}  // namespace corvanth
