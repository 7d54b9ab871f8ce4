#pragma once

#include <array>

#include "features/events/bizuo/activity_hall_rows.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// One of today's activities: its times, pictures and first three rewards, a tip and a way in.
class ActIvityHallItemRender : public UnmarkedRender<HallActivity> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  std::array<Handle<BaseCell>, 3> cells_;
};

// Today's timed activities. The list is made when the window is built, and stays as it was while
// the window stays loaded.
class ActIvityHallView : public XuiBaseView {
 public:
  ActIvityHallView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;

  Handle<ListView<ActIvityHallItemRender>> list_;
};

}  // namespace corvanth
