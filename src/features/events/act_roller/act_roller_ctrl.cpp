/*
 * Joins the lucky roll's record, its window and the rest of the game. Server info fills the
 * mirrored record, which the window follows, while a roll's result goes straight to the window.
 * The router opens the window, also for the HUD icon, and so does the tour.
 */
#include "features/events/act_roller/act_roller_ctrl.h"

#include "features/events/act_roller/act_roller_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "player/activity/activity_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kIconName = "btn_act_roller";
constexpr int kIconOrder = 32;

}  // namespace

// The view keeps a reference to data_, so data_ must stay declared before view_: built first,
// destroyed last.
ActRollerCtrl::ActRollerCtrl() : view_(std::make_unique<ActRollerView>(data_)) {
  RegisterMirror(data_.roller_info);
  scope_ += data_.roller_info.Follow(*view_);
  RegisterProtocol(&ActRollerCtrl::OnLuckyRollActivityRollResult);
  RegisterProtocol<CSLuckyRollActivityOperaReq>();
  scope_ +=
      FunOpen::Instance().RegisterRoute(GuideModuleName::ActRoller, [this](auto&&...) { Open(); });
  scope_ += Hud::AddIcon({.name = kIconName,
                          .area = HudIconArea::kActivity,
                          .order = kIconOrder,
                          .route = GuideModuleName::ActRoller,
                          .shown_if = [] { return IsOpen(); }});
  // The icon's condition reads the registry, so a status change of this activity has to redraw the
  // HUD.
  scope_ += ActivityData::Instance().NotifyActChangeCallback([](const ActivityChange& change) {
    if (change.activity_type == ACTIVITY_TYPE::Act_Roller) Hud::Refresh();
  });
  scope_ += Tour::Add(*view_, [this] { Open(); });
}

ActRollerCtrl::~ActRollerCtrl() = default;

void ActRollerCtrl::Open() { view_->Open(); }

void ActRollerCtrl::SendLuckyRollActivityOperaReq(int opera_type, int is_tan_roll) {
  Send(CSLuckyRollActivityOperaReq{.opera_type = opera_type, .is_tan_roll = is_tan_roll});
}

bool ActRollerCtrl::IsOpen() {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::Act_Roller);
  return status && status->status == ACTIVITY_STATUS::OPEN;
}

// The index is a cell's seq, not its place on the wheel; the view looks the place up.
void ActRollerCtrl::OnLuckyRollActivityRollResult(const SCLuckyRollActivityRollResult& result) {
  view_->Flush(0, ActRollerView::kRollResult, result.reward_index);
}

REGISTER_CONTROLLER(ActRollerCtrl);

}  // namespace corvanth
