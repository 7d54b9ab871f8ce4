#pragma once

#include "base/token.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

class DailyData;

// The team-room page in a frame of its own, for the console and the tour; in the game it is a tab
// of the daily window.
class DailyTeamFbView : public TabbedView {
 public:
  static constexpr std::string_view kViewName = "DailyTeamFbView";
  static constexpr std::string_view kRoute = "daily_team_fb";

  explicit DailyTeamFbView(DailyData& data);

  // The tab of the daily window, this frame's route and its tour stop.
  Token PlugIn(DailyData& data);
};

}  // namespace corvanth
