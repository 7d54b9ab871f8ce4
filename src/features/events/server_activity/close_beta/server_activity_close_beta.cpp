// The closed test's side of the operator events' controller (its model, window, pages, route,
// red dots and tour stop), and the hall pages of the random activities that its family shares.
#include "features/events/server_activity/close_beta/act_close_beta_data.h"
#include "features/events/server_activity/close_beta/act_close_beta_view.h"
#include "features/events/server_activity/close_beta/act_rand_pages.h"
#include "features/events/server_activity/hall/act_fc_pages.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/guide_module_name.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/windows/tour.h"

namespace corvanth {

// Builds the model before the view, because the view's constructor takes a reference to the model.
// The handlers below use both without a null check, so they are connected only once both exist.
// Each registration goes into scope_.
void ServerActivityCtrl::RegisterCloseBeta() {
  close_beta_data_ = std::make_unique<ActCloseBetaData>(*data_);
  close_beta_view_ = std::make_unique<ActCloseBetaView>(*this, *data_, *close_beta_data_);
  RegisterCloseBetaPages(scope_);
  Remind& remind = Remind::Instance();
  for (const std::string_view id : ActCloseBetaData::RemindIds()) {
    scope_ +=
        remind.RegisterOneRemind(id, [this, id] { return close_beta_data_->GetRemindNum(id); });
  }
  scope_ += data_->close_beta_info.Connect([this](const SCCloseBetaActivityInfo&) {
    close_beta_view_->RefreshView();
    close_beta_view_->RefreshButtonRemind();
  });
  // The level, the guild and a wedding each move a claim's condition.
  const auto recount = [](const RoleChange&) {
    // The lambda captures nothing, so one copy can serve all three role attributes; it asks for a
    // recount of each id instead of working out which claim the change touched.
    for (const std::string_view id : ActCloseBetaData::RemindIds()) Remind::Instance().DoRemind(id);
  };
  RoleData& role = RoleData::Instance();
  scope_ += role.NotifyAttrChange(&RoleVo::level, recount);
  scope_ += role.NotifyAttrChange(&RoleVo::guild_id, recount);
  scope_ += role.NotifyAttrChange(&RoleVo::last_marry_time, recount);
  ActivityData& activities = ActivityData::Instance();
  // Takes the present state once, so an activity that is already open counts without waiting for a
  // change to be reported.
  close_beta_data_->SetIsCloseBetaOpen(activities.GetActivityIsOpen(ACTIVITY_TYPE::CLOSE_BETA));
  scope_ += activities.NotifyActChangeCallback([this](const ActivityChange& change) {
    if (change.activity_type != ACTIVITY_TYPE::CLOSE_BETA) return;
    // Any status other than OPEN counts as closed here.
    close_beta_data_->SetIsCloseBetaOpen(change.status == ACTIVITY_STATUS::OPEN);
  });
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::FcActivity,
                                              [this] { OpenCloseBetaView(); });
  scope_ += Tour::Add(*close_beta_view_, [this] { OpenCloseBetaView(); });
}

// Needs RegisterCloseBeta to have run: the view is created there and is dereferenced here without
// a check.
void ServerActivityCtrl::OpenCloseBetaView() { close_beta_view_->Open(); }

ActCloseBetaView& ServerActivityCtrl::close_beta_view() { return *close_beta_view_; }

void ServerActivityCtrl::RegisterRandPages() {
  // The namespace is spelled out because the bare name would find this member function, which
  // takes no argument, and not the free function.
  corvanth::RegisterRandPages(scope_);
  RegisterMirror(data_->tomorrow_info);
  scope_ += data_->tomorrow_info.Connect(
      [this](const SCRATomorrowRewardInfo&) { UpdataViewAndRemind(); });
  RegisterProtocol(&ServerActivityCtrl::OnTomorrowRollResult);
}

void ServerActivityCtrl::OnTomorrowRollResult(const SCRATomorrowRewardRollResult& result) {
  // Passes on only the index; nothing of the result is kept here.
  data_->tomorrow_rolled.Emit(result.index);
}

}  // namespace corvanth
