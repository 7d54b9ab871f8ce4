// The cornucopia's own window: made with the controller, redrawn with each record of the role's
// wheel, told the winning cell of each draw, and reached by its HUD icon while the event runs.

#include "features/events/server_activity/draws/act_iwant_gold_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/hud/hud.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind_id.h"
#include "protocol/activity_type.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kIconName = "btn_cornucopia";
constexpr int kIconOrder = 44;

bool IsRunning() {
  return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::RAND_CORNUCOPIA);
}

}  // namespace

void ServerActivityCtrl::RegisterCornucopia() {
  cornucopia_view_ = std::make_unique<ActIWantGoldView>();
  scope_ += data_->cornucopia.Follow(*cornucopia_view_);
  scope_ += data_->cornucopia_rolled.Connect(
      [this](const int& position) { cornucopia_view_->OnRollResult(position); });
  // The record is asked for whenever the event opens, whether the window is open or not.
  scope_ += ActivityData::Instance().NotifyActChangeCallback([](const ActivityChange& change) {
    if (change.activity_type != ACTIVITY_TYPE::RAND_CORNUCOPIA) return;
    Hud::Refresh();
    if (change.status == ACTIVITY_STATUS::OPEN) {
      server_activity::SendCornucopiaReq(RendActOperaType::QUERY_INFO);
    }
  });
  scope_ += Hud::AddIcon({.name = kIconName,
                          .area = HudIconArea::kActivity,
                          .order = kIconOrder,
                          .on_click = [this] { OpenCornucopiaView(); },
                          .remind_ids = {RemindId::recharge_jbp},
                          .shown_if = [] { return IsRunning(); }});
  scope_ += Tour::Add(*cornucopia_view_, [this] { OpenCornucopiaView(); });
}

void ServerActivityCtrl::OpenCornucopiaView() { cornucopia_view_->Open(); }

}  // namespace corvanth
