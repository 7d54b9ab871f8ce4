#pragma once

#include "features/events/daily_activity/daily_activity_tables.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class ActivityView;

// One activity of the daily group: its name, the time to its next start or end, and its two
// rewards with their stars.
class ActivityDailyTypeRender : public UnmarkedRender<DailyActShowRow> {
 public:
  static constexpr int kRewards = 2;
  static constexpr int kStars = 5;

  // The key of its count-down, which its place in the grid makes unique.
  std::string CountDownKey() const;

 private:
  void OnFlush() override;
  void FlushRewards(const DailyActShowRow& row);

  Token countdown_;
};

// The daily group three to a page, each counting down to its next start or end; a cell opens the
// activity's description.
class ActivityDailyPage : public TabPage {
 public:
  explicit ActivityDailyPage(ActivityView* view) : view_(*view) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void OnSelectDailyGridCell(int cell);

  ActivityView& view_;
  Handle<BaseGrid<ActivityDailyTypeRender>> grid_;
};

}  // namespace corvanth
