#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The icon at the foot of the screen that takes the role to where its pig or brick is handed in.
class NeutralZoneGuideView : public XuiBaseView {
 public:
  NeutralZoneGuideView();
  ~NeutralZoneGuideView() override;

  void SetTaskType(int task_type) { task_type_ = task_type; }
  int GetTaskType() const { return task_type_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnGuideIcon() const;

  int task_type_ = 0;  // The task to hand in; 0 for none.
};

// The icon beside the guide that buys an inspiration for the fights of the zone.
class NeutralZoneGuWuView : public XuiBaseView {
 public:
  NeutralZoneGuWuView();
  ~NeutralZoneGuWuView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
};

}  // namespace corvanth
