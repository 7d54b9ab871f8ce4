/*
 * Runs either recharge gift from a description of its activity and window. The constructor
 * completes the window's description, makes the window, then registers the record, red dot, event
 * callbacks, route and icon. The record is asked for when the main UI has opened and when the
 * activity changes; its arrival updates the mirror that the window follows.
 */
#include "features/events/recharge_gift/recharge_gift_ctrl.h"

#include <utility>

#include "features/events/server_activity/server_activity_api.h"
#include "features/hud/hud.h"
#include "framework/scene_events.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

template <typename Model, typename Window>
RechargeGiftCtrlOf<Model, Window>::RechargeGiftCtrlOf(const RechargeGiftKind& kind,
                                                      RechargeGiftWindowSpec spec)
    : kind_(kind) {
  // Both fields must be set before the spec is moved into the window.
  spec.activity_type = kind_.activity_type;
  // A callback rather than a copied list, so each redraw reads the tiers from the current record
  // and the current day's period.
  spec.tiers = [this] { return data_.GetRechargeGiftList(); };
  view_ = std::make_unique<Window>(std::move(spec));
  RegisterMirror(data_.info, {kind_.remind_id});
  scope_ += data_.info.Follow(*view_);
  scope_ += Remind::Instance().RegisterOneRemind(kind_.remind_id,
                                                 [this] { return data_.GetRemindChargeGiftNum(); });
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] { MainuiOpenCreate(); });
  scope_ += ActivityData::Instance().NotifyActChangeCallback([this](const ActivityChange& change) {
    // The callback hears of changes to other activities too.
    if (change.activity_type != kind_.activity_type) return;
    // The icon's shown_if depends on IsRunning, so the HUD is refreshed when the activity
    // switches.
    Hud::Refresh();
    MainuiOpenCreate();
    view_->Flush();
  });
  scope_ += FunOpen::Instance().RegisterRoute(kind_.route, [this](auto&&...) { Open(); });
  scope_ += Hud::AddIcon({.name = kind_.icon_name,
                          .area = HudIconArea::kActivity,
                          .order = kind_.icon_order,
                          .route = kind_.route,
                          .remind_ids = {kind_.remind_id},
                          .shown_if = [this] { return IsRunning(); }});
  scope_ += Tour::Add(*view_, [this] { Open(); });
}

template <typename Model, typename Window>
RechargeGiftCtrlOf<Model, Window>::~RechargeGiftCtrlOf() = default;

template <typename Model, typename Window>
void RechargeGiftCtrlOf<Model, Window>::Open() {
  view_->Open();
}

template <typename Model, typename Window>
bool RechargeGiftCtrlOf<Model, Window>::IsRunning() const {
  return ActivityData::Instance().GetActivityIsOpen(kind_.activity_type);
}

template <typename Model, typename Window>
void RechargeGiftCtrlOf<Model, Window>::MainuiOpenCreate() {
  if (IsRunning())
    server_activity::SendRandActivityOperaReq(kind_.activity_type, kind_.query_opera);
}

// The member templates are defined in this source file, so a further gift needs its own line here
// or its controller will not link.
template class RechargeGiftCtrlOf<ChargeGiftData, RechargeGiftView>;
template class RechargeGiftCtrlOf<ChargeGiftTwoData, RechargeGiftTwoView>;

}  // namespace corvanth
