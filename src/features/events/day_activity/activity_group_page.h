#pragma once

#include "features/events/daily_activity/daily_activity_tables.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class ActivityView;

// One activity of a group tab: its name and its days and hours.
class ActivityChildTypeRender : public UnmarkedRender<DailyActShowRow> {
 private:
  void OnFlush() override;
};

// A group tab: its activities three to a page, each leading to its own page.
class ActivityGroupPage : public TabPage {
 public:
  explicit ActivityGroupPage(ActivityView* view) : view_(*view) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void OnSelectChildGridCell(int cell);

  ActivityView& view_;
  Handle<BaseGrid<ActivityChildTypeRender>> grid_;
};

}  // namespace corvanth
