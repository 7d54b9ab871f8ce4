#pragma once

#include <vector>

#include "features/events/bizuo/activity_hall_rows.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// A card of today's hall: when the activity opens, whether it was joined today, and a way in.
class ActIvityHallBaseRender : public UnmarkedRender<HallActivity> {
 private:
  void CreateChild() override;
  void OnFlush() override;
};

// Today's activity hall as cards in two columns. The cards are made when the tab is first built
// and stay as they were while the window stays built.
class BiZuoHallPage : public TabPage {
 public:
  // Of the activities of type 3, only one card stays: the first while it is not over, else the
  // second.
  static std::vector<HallActivity> KeepOneOfType3(std::vector<HallActivity> today);

 private:
  void LoadCallBack() override;

  Handle<ListView<ActIvityHallBaseRender>> grid_;
};

}  // namespace corvanth
