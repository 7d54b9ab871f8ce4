#pragma once

#include <optional>

#include "base/singleton.h"
#include "base/token.h"
#include "features/events/day_activity/act_ph_reward_view.h"
#include "features/events/day_activity/activity_view.h"
#include "features/events/day_activity/task_chain_data.h"

namespace corvanth {

class DailyActivityProtocols;

// The daily activity window and the ring bonus roll that opens from it. The activity controller
// owns them; they follow its records of the task chains.
class DayActivityWindows : public Singleton<DayActivityWindows> {
 public:
  explicit DayActivityWindows(DailyActivityProtocols& records);

  // Once the other controllers are made: the pages, the route and the tour.
  void Install();

  void Open(std::optional<int> index = {}) { view_.Open(index); }
  void Close() { view_.Close(); }
  void OpenPhRewardView() { ph_reward_view_.Open(); }

  ActivityView& View() { return view_; }
  TaskChainData& Chains() { return chains_; }

 private:
  void AddTourPages();

  DailyActivityProtocols& records_;
  TaskChainData chains_;
  ActivityView view_;
  ActPhRewardView ph_reward_view_;
  Scope scope_;
};

}  // namespace corvanth
