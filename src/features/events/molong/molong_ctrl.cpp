/*
 * Each server info for this event is turned into an open or closed activity status, and that
 * status drives the HUD icon and the red dot. The info handler settles the status first and
 * refreshes the HUD last, since the icon's visibility reads the status. The route and the tour
 * both end in Open, which shows the view and puts out the red dot.
 */
#include "features/events/molong/molong_ctrl.h"

#include "features/events/molong/molong_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kIconName = "btn_molong";
constexpr int kIconOrder = 40;

bool IsOpen() { return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::MOLONG); }

}  // namespace

MolongCtrl::MolongCtrl() : view_(std::make_unique<MolongView>(data_)) {
  RegisterMirror(data_.info, {RemindId::molong_have_step});
  scope_ += data_.info.Connect([this] { OnMolongInfo(); });
  scope_ += data_.info.Follow(*view_);
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::molong_have_step,
                                                 [this] { return CheckMolongRemind(); });
  scope_ +=
      FunOpen::Instance().RegisterRoute(GuideModuleName::MoLong, [this](auto&&...) { Open(); });
  scope_ += Hud::AddIcon({.name = kIconName,
                          .area = HudIconArea::kActivity,
                          .order = kIconOrder,
                          .route = GuideModuleName::MoLong,
                          .remind_ids = {RemindId::molong_have_step},
                          .shown_if = [] { return IsOpen(); }});
  scope_ += Tour::Add(*view_, [this] { Open(); });
}

MolongCtrl::~MolongCtrl() = default;

void MolongCtrl::Open() {
  view_->Open();
  // Cleared before the recount below, because the recount reads it through CheckMolongRemind.
  // Nothing here sets it again, so the dot stays out for the controller's lifetime.
  is_remind_ = false;
  Remind::Instance().DoRemind(RemindId::molong_have_step);
}

// The status is decided only here, on the server's word: open once, closed for good after the
// last lap.
void MolongCtrl::OnMolongInfo() {
  if (data_.IsFinished()) {
    ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::MOLONG, ACTIVITY_STATUS::CLOSE);
  } else if (!IsOpen()) {
    // Reached only while the status is not open, so a later info never re-checks the day for an
    // event already open.
    DayChangeTwo();
  }
  Hud::Refresh();
}

void MolongCtrl::DayChangeTwo() {
  // On server day 7 this is false, on day 8 true, unless the build is an audit or free one.
  const bool open =
      TimeCtrl::GetCurOpenServerDay() >= kFirstOpenDay && !IS_AUDIT_VERSION() && !IS_FREE_VERSION();
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::MOLONG,
                                             open ? ACTIVITY_STATUS::OPEN : ACTIVITY_STATUS::CLOSE);
}

int MolongCtrl::CheckMolongRemind() const { return IsOpen() && is_remind_ ? 1 : 0; }

REGISTER_CONTROLLER(MolongCtrl);

}  // namespace corvanth
