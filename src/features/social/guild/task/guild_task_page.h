#pragma once

#include <memory>

#include "ui/windows/tab_page.h"

namespace corvanth {

namespace COMMON_CONSTS {
// Guild tasks that a member may run in one week.
inline constexpr int TASK_GUILD_WEEK_MAX_COUNT = 10;
}  // namespace COMMON_CONSTS

class Alert;

// The guild's chain of tasks: what it is, how many were run this week, a way to the current one,
// and finishing all that are left for gold. The server decides whether the gold is there.
class GuildTaskPage : public TabPage {
 public:
  GuildTaskPage();
  ~GuildTaskPage() override;

  // Redraws for a change of a guild task that was accepted, finished or given up.
  void OnOneTaskDataChange(int task_id, int reason);

 private:
  void LoadCallBack() override { InitTaskView(); }
  void OnFlush(const FlushRequests&) override { OnFlushTaskView(); }
  void ReleaseCallBack() override { DeleteTaskView(); }

  void InitTaskView();
  void OnFlushTaskView();
  void DeleteTaskView();
  void OnClickGuildTaskHandler();
  void OnClickGuildTaskAutoHandler();

  // Made on the first finish-all and reused.
  std::unique_ptr<Alert> confirm_;
};

}  // namespace corvanth
