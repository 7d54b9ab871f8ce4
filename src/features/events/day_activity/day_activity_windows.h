#pragma once

#include <optional>

#include "base/singleton.h"
#include "base/token.h"
#include "features/common/rewards/act_ph_reward_view.h"
#include "features/events/day_activity/activity_desc_view.h"
#include "features/events/day_activity/activity_view.h"
#include "features/events/day_activity/task_chain_data.h"
#include "player/unlock/route.h"

namespace corvanth {

class DailyActivityProtocols;

// The daily activity window, the ring bonus roll and the activity description that open from it.
// The activity controller owns them; they follow its records of the task chains and activities.
class DayActivityWindows : public Singleton<DayActivityWindows> {
 public:
  // The route's sub-views: the countdown page, and a description over it.
  static constexpr std::string_view kDailyRoute = "daily";
  static constexpr std::string_view kDescRoute = "desc";

  explicit DayActivityWindows(DailyActivityProtocols& records);

  // Once the other controllers are made: the pages, the route and the tour.
  void Install();

  void Open(std::optional<int> index = {}) { view_.Open(index); }
  void Close() { view_.Close(); }
  void OpenPhRewardView() { ph_reward_view_.Open(); }
  void OpenActDescView(const DailyActShowRow& row) { desc_view_.SetActivityData(row); }

  ActivityView& View() { return view_; }
  ActivityDescView& DescView() { return desc_view_; }
  TaskChainData& Chains() { return chains_; }

 private:
  void PlugIntoDailyDungeons();
  void AddTourPages();
  void AddTourDescriptions();
  void AddTourToggles();
  void OnRoute(std::optional<int> tab, const RouteParams& params);

  DailyActivityProtocols& records_;
  TaskChainData chains_;
  ActivityView view_;
  ActPhRewardView ph_reward_view_;
  ActivityDescView desc_view_;
  Handle<Node> tour_toggles_;
  Scope scope_;
};

}  // namespace corvanth
