#pragma once

#include <functional>

#include "features/events/daily_activity/daily_activity_tables.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class ActivityView;

// One chain of the task hub: its picture, its name, a way in and how many are left today.
class ActivityTaskTypeRender : public UnmarkedRender<DailyActShowRow> {
 public:
  static constexpr int kMaxShownRemind = 99;
  static constexpr int kTwoDigitRemind = 10;

  explicit ActivityTaskTypeRender(std::function<void(int cell)> on_go) : on_go_(std::move(on_go)) {}

  void SetRemindNum(int count);

 private:
  void CreateChild() override;
  void OnFlush() override;

  std::function<void(int cell)> on_go_;
};

// The first tab: the ring task, the daily tasks and ghost catching, each leading to its page.
class ActivityTaskHubPage : public TabPage {
 public:
  // The hub's cells, by place. The names are the table's; each place leads to its own page.
  enum TASK_TYPE { DAILY = 0, HUAN = 1, GUI = 2 };
  // The kinds of the hub's rows.
  enum ACT_TYPE { ACT_HUAN = 1, ACT_DAILY = 2, ACT_GUI = 3 };

  explicit ActivityTaskHubPage(ActivityView* view) : view_(*view) {}

  // The page that a cell leads to.
  static int PageOfCell(int cell);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void OnSelectTaskGridCell(int cell);

  ActivityView& view_;
  Handle<BaseGrid<ActivityTaskTypeRender>> grid_;
};

}  // namespace corvanth
