/*
 * Connects the power rankings to the rest of the game: messages go into the data and redraw the
 * window, and the icon, route, tour and red dot are registered on construction. The red dot is not
 * recounted with each message; the message sets a time, and the per-frame update does the recount
 * once that time has passed.
 */
#include "features/events/competition/competition_ctrl.h"

#include "base/runner.h"
#include "features/events/competition/competition_view.h"
#include "features/events/server_activity/server_activity_api.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/cornucopia.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kIconName = "btn_activity_bipin";
constexpr int kIconOrder = 30;

}  // namespace

// The data is declared before the view, so it is ready when passed in here and is destroyed after
// the view.
CompetitionCtrl::CompetitionCtrl() : view_(std::make_unique<CompetitionView>(data_)) {
  RegisterProtocol(&CompetitionCtrl::OnRABipinCapabilityInfo);
  scope_ += Runner::AddRunObj([this](double now, double elapsed) { Update(now, elapsed); },
                              Runner::kDefaultPriority);
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::rend_competition,
                                                 [this] { return CheckCompetitionRemind(); });
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::ActivityBipin,
                                              [this](auto&&...) { Open(); });
  scope_ += Hud::AddIcon({.name = kIconName,
                          .area = HudIconArea::kActivity,
                          .order = kIconOrder,
                          .route = GuideModuleName::ActivityBipin,
                          .remind_ids = {RemindId::rend_competition},
                          .shown_if = [] { return CompetitionData::IsAnyOpen(); }});
  // A ranking's times move its page's count-down, and its opening the icon.
  scope_ += ActivityData::Instance().NotifyActChangeCallback([this](const ActivityChange& change) {
    if (!CompetitionData::IsBipinType(change.activity_type)) return;
    Hud::Refresh();
    view_->Flush();
  });
  scope_ += Tour::Add(*view_, [this] { Open(); });
}

// Defined here, where CompetitionView is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CompetitionCtrl::~CompetitionCtrl() = default;

void CompetitionCtrl::Open() { view_->Open(); }

void CompetitionCtrl::SendQueryInfo(int type) {
  server_activity::SendRandActivityOperaReq(type, RendActOperaType::QUERY_INFO);
}

void CompetitionCtrl::SendGetItem(int type, int seq) {
  server_activity::SendRandActivityOperaReq(type, RendActOperaType::GET_ITEM, seq);
}

void CompetitionCtrl::OnRABipinCapabilityInfo(const SCRABipinCapabilityInfo& info) {
  data_.SetRABipinCapabilityInfo(info);
  view_->Flush();
  // Each message moves the recount later: with messages at 10.0 and 10.2, it runs on the first
  // frame at or after 10.5.
  next_refresh_time_ = last_frame_time_ + kRemindDelay;
}

void CompetitionCtrl::Update(double now, double) {
  last_frame_time_ = now;
  if (next_refresh_time_ == 0 || now < next_refresh_time_) return;
  // Cleared before the recount, since 0 means that none is waiting; otherwise it would run again
  // on every later frame.
  next_refresh_time_ = 0;
  Remind::Instance().DoRemind(RemindId::rend_competition);
}

REGISTER_CONTROLLER(CompetitionCtrl);

}  // namespace corvanth
