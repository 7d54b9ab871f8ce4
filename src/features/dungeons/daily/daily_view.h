#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/seam.h"
#include "features/dungeons/daily/daily_view_index.h"
#include "player/unlock/route.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

class Alert;
class DailyData;
enum class DailyTab;

// Selects a welfare dungeon by its grid position, whatever tab the request is filed under.
inline constexpr FlushKey<int> kSelectDailyRichang{"select_daily_richang"};

// The daily dungeon window: a bar with one tab per kind of daily dungeon. It builds the welfare
// page itself; the other kinds plug their pages in at their indexes. Its page state outlives
// releases, so it reopens on the dungeon last chosen.
class DailyView : public TabbedView {
 public:
  explicit DailyView(DailyData& data);

  // The bar's words for a tab; the pages that plug in take theirs from here.
  static std::string TabLabel(int index);

  // The window's own route and its tour stop, until the scope ends.
  // The window opens by its route, and then the route's parameters go to `on_route`.
  void AddRouteAndTour(Scope& scope,
                       std::function<void(std::optional<int>, const RouteParams&)> on_route);

  // A page that plugs in at its tab, and the tour stop that shows the window on it.
  struct PagePlug {
    int index = 0;
    PageFactory page;
    LayoutEntry layout;
    std::string tour_stop;
    // Runs once the window is open on the tab, before the picture.
    std::function<void()> prepare = {};
    double entrance_seconds = 0;
  };
  // The tab takes its words from the bar's list. Until the scope ends.
  void AddPage(Scope& scope, PagePlug plug);
  // A tour stop of its own for a page, opened at its index, until the scope ends.
  void AddPageTour(Scope& scope, int index);
  // After a release it starts again on the welfare tab; before, on the tab last shown.
  void Open(std::optional<int> index = {}) override;
  // A redraw asked by the daily controller; kinds without a tab of their own redraw nothing.
  void FlushTab(DailyTab tab);
  // Selects a welfare dungeon by its position in the grid, once the page is built.
  void OpenSelectDailyRichang(int position);

  DailyData& Data() const { return data_; }

  // The close button asks the guards first, until the token ends; one that answers true keeps the
  // window open (to ask the player, say) and closes it itself once it may.
  [[nodiscard]] Token GuardClose(std::function<bool()> keeps_open,
                                 Origin origin = Origin::current());

  // What the pages chose, kept across releases: the welfare dungeon's grid position, the
  // challenge chapter, and the pages (from 1) of the weapon, equipment and high dungeon pages.
  int cur_fl_index = 0;
  int cur_petq_index = 0;
  int cur_peteq_page = 1;
  int cur_eqfb_page = 1;
  int cur_highfb_page = 1;
  // The equipment page's purchase question, so a box ticked once stays ticked for the window's
  // life, past the releases of the page.
  std::shared_ptr<Alert> eqfb_buy_alert;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void OnRemindChange(const std::string& remind_id);
  void OnClickClose();

  DailyData& data_;
  Token remind_listener_;
  Token guide_lookup_;
  PluggedList<std::function<bool()>> close_guards_;
  bool released_ = false;
};

}  // namespace corvanth
