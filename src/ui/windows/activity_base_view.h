#pragma once

#include "ui/windows/base_view.h"

namespace corvanth {

// Whether the HUD's task area is slid away. The HUD's model owns it.
struct TaskSlideInfo {
  bool is_hiding = false;
  bool is_moveing = false;
};

// A side panel that fades, and that slides off the left edge along with the HUD's task area.
class ActivityBaseView : public BaseView {
 public:
  ActivityBaseView(TaskSlideInfo& task_info, std::vector<LayoutEntry> config_tab)
      : BaseView(std::move(config_tab)), task_info_(task_info) {}

  void ShowAction(bool hide);
  void HideTaskHandler();
  void StartMove(float x, bool hiding);
  void MoveComplete(bool hiding) { task_info_.is_hiding = hiding; }

 private:
  TaskSlideInfo& task_info_;
};

}  // namespace corvanth
