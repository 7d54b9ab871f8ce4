#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "features/events/day_activity/activity_view_index.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

class TaskChainData;
struct DailyActShowRow;
struct DailyActTab;

// The daily activity window: one tab for each group of the show table, the task hub behind its
// first tab, the ring and daily task pages behind the hub, and a picture page for each activity.
// The pages plug in from the show table (AddPages), once its model is there.
class ActivityView : public TabbedView {
 public:
  // The layouts of its pages, which the daily dungeon window borrows for the two chains.
  static constexpr std::string_view kLayouts = "day_activity_ui_cfg";

  explicit ActivityView(TaskChainData& chains);

  // The tabs and the pages behind them, until the scope ends.
  void AddPages(Scope& scope);

  TaskChainData& Chains() const { return chains_; }
  // The row that a page shows, if it shows one.
  static const DailyActShowRow* GetCurRow(int index);
  // The group that a tab shows, if it shows a group.
  static const DailyActTab* GetCurGroup(int index);

  // The task tab's red dot: the daily tasks left and the groups of ten rings left.
  int TaskTabRemindNum() const;

  // Heard by the pages that send something when they are shown.
  Signal<int> shown;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;

  void ActRemindChangeCallback(const std::string& remind_id, int count);

  TaskChainData& chains_;
  Token remind_listener_;
};

}  // namespace corvanth
