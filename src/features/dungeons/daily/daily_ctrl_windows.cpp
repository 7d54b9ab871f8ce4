#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// The router sends the module's own name to the daily work, so the window has a route of its own.
constexpr std::string_view kRoute = "daily_dungeons";

}  // namespace

void DailyCtrl::PlugInWindows() {
  view_ = std::make_unique<DailyView>(data_);
  scope_ += flush_requested.Connect([this](DailyTab tab) { view_->FlushTab(tab); });
  scope_ += FunOpen::Instance().RegisterRoute(kRoute, *view_);
  scope_ += Tour::Add(*view_);
}

}  // namespace corvanth
