/*
 * Joins the team finder's model and windows to the server and to the rest of the game. Requests go
 * out through the static Send methods; replies and SocietyData's signals come back to the On
 * handlers, which store into the model first and then flush the windows that show it. For a role
 * already in a team, the goal in the model follows the team's record and not the request, so
 * Retarget sends without touching the model. The constructor's subscriptions are gathered in
 * scope_.
 */
#include "features/social/team/new_team_controller.h"

#include "features/social/team/new_team_popups.h"
#include "features/social/team/new_team_view.h"
#include "framework/constants/guide_module_name.h"
#include "player/society/society_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

// The windows come first because RegisterTour dereferences them at the end of the constructor, and
// the handlers connected in between use them too.
NewTeamController::NewTeamController()
    : view_(std::make_unique<NewTeamView>(data_)),
      change_goal_view_(std::make_unique<NewTeamChangeGoalView>(data_)),
      invite_view_(std::make_unique<NewTeamInviteView>(data_)),
      quick_view_(std::make_unique<NewTeamQuickView>(data_)),
      apply_view_(std::make_unique<NewTeamApplyView>()),
      prepare_view_(std::make_unique<NewTeamPrepareView>(data_)) {
  RegisterProtocol<CSAutoHaveTeam>();
  RegisterProtocol<CSChangeTeamLimit>();
  RegisterProtocol<CSCreateTeam>();
  RegisterProtocol<CSApplyForEnterTeamFbReq>();
  RegisterProtocol<CSGetNearRoleList>();
  RegisterProtocol(&NewTeamController::OnSCTeamMatchInfo);
  RegisterProtocol(&NewTeamController::OnSCEnterTeamFbNotice);
  RegisterProtocol(&NewTeamController::OnSCNearRoleListRet);
  SocietyData& society = SocietyData::Instance();
  scope_ += society.TeamArrived().Connect([this] { OnTeamArrived(); });
  scope_ += society.team_list.Connect([this] { OnTeamListArrived(); });
  TeamFinderSeams& seams = TeamFinderSeams::Instance();
  // Code elsewhere can open the finder through this seam without knowing the controller.
  scope_ += seams.open_team_finder.Provide([this](const TeamFinderGoal& goal) {
    Open(goal);
    return true;
  });
  scope_ += seams.team_members_here.Provide([] { return NewTeamData::GetExpAdd(); });
  // Waiting covers two stages: the server is still matching, or a team dungeon's entry time stamp
  // is set. Either one alone is enough.
  scope_ += seams.team_fb_waiting.Provide([this] {
    return data_.GetIsMatching() || SocietyData::Instance().GetTeamFbEnterTimeStamp() != 0;
  });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::NewTeam, [this](std::optional<int>, const RouteParams&) { Open(); });
  RegisterTour();
}

void NewTeamController::RegisterTour() {
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += Tour::Add(*change_goal_view_, [this] { OpenChangeGoalView(); });
  scope_ += Tour::Add(*invite_view_, [this] { OpenInviteView(); });
  scope_ += Tour::Add(*quick_view_, [this] { OpenQuickView(); });
  scope_ += Tour::Add(*apply_view_, [this] { OpenApplyView(); });
  scope_ += Tour::Add(*prepare_view_, [this] { OpenPrepareView(); });
}

// Defined here, where the popup and view headers are included: the class header only declares the
// window types, and unique_ptr needs them complete to delete them.
NewTeamController::~NewTeamController() = default;

void NewTeamController::Open(const std::optional<TeamFinderGoal>& params) {
  // Without a goal, neither the model's goal nor the window's matching mark is touched.
  if (!params) return view_->Open();
  const SocietyData& society = SocietyData::Instance();
  // In a team, Retarget decides whether anything is sent; for a member who is not the leader
  // nothing is, yet the finder still opens. Outside a team the goal goes straight into the model,
  // since there is no team record to wait for.
  if (society.GetIsInTeam()) {
    Retarget(*params);
  } else {
    data_.SetNowGoalInfoByTypeAndMode(params->team_type, params->fb_mode);
  }
  view_->SetIsMatching(params->is_match);
  view_->Open();
}

void NewTeamController::Retarget(const TeamFinderGoal& goal) {
  const SocietyData& society = SocietyData::Instance();
  const TeamTargetRow* row = data_.GetTeamTargetInfoByTypeAndMode(goal.team_type, goal.fb_mode);
  // The old pair is read here because the stop request below must name the goal being left. Going
  // from (1, 0) to (2, 1) with levels 40 to 80 sends stop (1, 0), then limit (2, 1, 40, 80), then
  // start (2, 1).
  const auto [team_type, fb_mode] = data_.GetTeamTypeAndMode();
  const bool same = team_type == goal.team_type && fb_mode == goal.fb_mode;
  // A goal without a row would change the team's range to levels that no row gives, so only a
  // configured goal re-targets: every caller names one, and an unknown pair sends nothing.
  if (same || !society.GetIsTeamLeader() || !row) return;
  SendAutoMatchTeam(1, team_type, fb_mode);
  SendChangeTeamLimit(goal.team_type, goal.fb_mode, row->role_min_level, row->role_max_level);
  // The model takes the new goal only when the team's record comes back; the server matches
  // the team under the goal it has just stored, so the asked pair goes with the start.
  SendAutoMatchTeam(0, goal.team_type, goal.fb_mode);
}

void NewTeamController::OpenChangeGoalView() { change_goal_view_->Open(); }
void NewTeamController::OpenInviteView() { invite_view_->Open(); }
void NewTeamController::OpenQuickView() { quick_view_->Open(); }
void NewTeamController::OpenApplyView() { apply_view_->Open(); }
void NewTeamController::OpenPrepareView() { prepare_view_->Open(); }
void NewTeamController::FlushFinder() { view_->Flush(); }

// Mind the sense of operate_type: 0 starts matching and 1 stops it.
void NewTeamController::SendAutoMatchTeam(int operate_type, int team_type, int teamfb_mode) {
  Send(CSAutoHaveTeam{operate_type, team_type, teamfb_mode});
}

void NewTeamController::SendChangeTeamLimit(int team_type, int teamfb_mode, int min_level,
                                            int max_level) {
  Send(CSChangeTeamLimit{team_type, teamfb_mode, min_level, max_level});
}

void NewTeamController::SendCreateTeam(int team_type, int teamfb_mode, int min_level,
                                       int max_level) {
  Send(CSCreateTeam{team_type, teamfb_mode, min_level, max_level});
}

void NewTeamController::SendReplyTeamFb(int team_index, int fb_type, int is_accept, int layer) {
  Send(CSApplyForEnterTeamFbReq{team_index, fb_type, is_accept, layer});
}

void NewTeamController::SendGetNearRoleList() { Send(CSGetNearRoleList{}); }

// Only asks: the matching flag stays as it is until OnSCTeamMatchInfo stores the server's answer,
// and the next press goes by that.
void NewTeamController::ToggleMatch() const {
  const auto [team_type, fb_mode] = data_.GetTeamTypeAndMode();
  SendAutoMatchTeam(data_.GetIsMatching() ? 1 : 0, team_type, fb_mode);
}

void NewTeamController::CreateForGoal() const {
  const auto [team_type, fb_mode] = data_.GetTeamTypeAndMode();
  const auto [min_level, max_level] = data_.GetTeamLimitLevel();
  SendCreateTeam(team_type, fb_mode, min_level, max_level);
}

void NewTeamController::OnSCTeamMatchInfo(const SCTeamMatchInfo& info) {
  // Stored before the flush and the event, so that whoever reacts to either reads the new state.
  data_.SetIsMatching(info.is_matching);
  view_->Flush();
  Fire(OtherEventType::TEAM_INFO_CHANGE);
}

// Received and dropped: the team info that follows says all.
void NewTeamController::OnSCEnterTeamFbNotice(const SCEnterTeamFbNotice&) {}

void NewTeamController::OnSCNearRoleListRet(const SCNearRoleListRet& reply) {
  // The model leaves the player's own role out of this list, so the invite window need not filter
  // it.
  data_.SetNearRoleList(reply);
  invite_view_->Flush();
}

// The team service's answer to a goal's team list becomes the finder's, for the quick join.
void NewTeamController::OnTeamListArrived() {
  data_.SetNearTeamList(*SocietyData::Instance().team_list);
  quick_view_->Flush();
}

void NewTeamController::OnTeamArrived() {
  const SocietyData& society = SocietyData::Instance();
  // Once the role is in no team the last goal and range stay in the model, ready for
  // CreateForGoal. The windows are flushed either way, since leaving a team changes them too.
  if (society.GetIsInTeam()) data_.SetData(society.GetTeamList());
  view_->Flush();
  prepare_view_->FlushPrepareView();
}

REGISTER_CONTROLLER(NewTeamController);

}  // namespace corvanth
