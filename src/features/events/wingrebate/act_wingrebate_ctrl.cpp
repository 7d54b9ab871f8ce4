/*
 * Runs the rebate event's traffic between server, window and HUD. The constructor ties the
 * mirrored info to the view and the red dot, and makes a new day, a top-up or a change of this
 * activity ask the server for totals again. Claims go out through SendFetch and change nothing
 * here: a row turns claimed when data_.info receives new flags.
 */
#include "features/events/wingrebate/act_wingrebate_ctrl.h"

#include "features/events/server_activity/server_activity_api.h"
#include "features/events/wingrebate/act_wingrebate_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "player/vip/money_path.h"
#include "protocol/activity_type.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int kType = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_YUANBAOFANHUAN;
constexpr std::string_view kIconName = "btn_wing_rebate";
constexpr int kIconOrder = 41;

bool IsRunning() { return ActivityData::Instance().GetActivityIsOpen(kType); }

}  // namespace

// The view keeps a reference to data_, which the header declares before view_, so the data is
// built first and destroyed last. Keep that order.
ActWingrebateCtrl::ActWingrebateCtrl() : view_(std::make_unique<ActWingrebateView>(data_)) {
  RegisterMirror(data_.info, {RemindId::wing_rebate});
  scope_ += data_.info.Follow(*view_);
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::wing_rebate,
                                                 [this] { return data_.GetRemindNum(); });
  scope_ += Bind(OtherEventType::PASS_DAY2, [] { ShowWingData(); });
  // A top-up moves the totals.
  scope_ += MoneyPath::Record().Connect([] { ShowWingData(); });
  scope_ += ActivityData::Instance().NotifyActChangeCallback([this](const ActivityChange& change) {
    // The callback hears changes of other activities too. For this one, the icon's shown_if reads
    // IsRunning and the window's time line reads the status, so both are refreshed even when the
    // event has just ended and no request is sent.
    if (change.activity_type != kType) return;
    Hud::Refresh();
    ShowWingData();
    view_->Flush();
  });
  scope_ +=
      FunOpen::Instance().RegisterRoute(GuideModuleName::WingRebate, [this](auto&&...) { Open(); });
  scope_ += Hud::AddIcon({.name = kIconName,
                          .area = HudIconArea::kActivity,
                          .order = kIconOrder,
                          .route = GuideModuleName::WingRebate,
                          .remind_ids = {RemindId::wing_rebate},
                          .shown_if = [] { return IsRunning(); }});
  scope_ += Tour::Add(*view_, [this] { Open(); });
}

// Defaulted here because the header only forward-declares the view, and unique_ptr needs the
// complete type to delete it.
ActWingrebateCtrl::~ActWingrebateCtrl() = default;

void ActWingrebateCtrl::Open() { view_->Open(); }

bool ActWingrebateCtrl::IsOpen() const { return view_->IsOpen(); }

void ActWingrebateCtrl::ShowWingData() {
  if (IsRunning()) {
    server_activity::SendRandActivityOperaReq(
        kType, RA_YUANBAOFANHUAN_OPERA_TYPE::RA_YUANBAOFANHUAN_OPERA_TYPE_QUERY_INFO);
  }
  Remind::Instance().DoRemind(RemindId::wing_rebate);
}

void ActWingrebateCtrl::SendFetch(int seq) {
  server_activity::SendRandActivityOperaReq(
      kType, RA_YUANBAOFANHUAN_OPERA_TYPE::RA_YUANBAOFANHUAN_OPERA_TYPE_FETCH_REWARD, seq);
}

REGISTER_CONTROLLER(ActWingrebateCtrl);

}  // namespace corvanth
