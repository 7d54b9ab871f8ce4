#pragma once

#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The four professions, with the chosen one on show.
class RoleChangeProfView : public XuiBaseView {
 public:
  RoleChangeProfView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushRequests&, int) override;

  void DrawItem(RenderNode& item, int base_prof) const;
  void ShowFigure();
  void ConfirmChangeProf();

  int prof_index_ = 1;
  Handle<ListView<int>> items_;
};

}  // namespace corvanth
