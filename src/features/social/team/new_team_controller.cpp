#include "features/social/team/new_team_controller.h"

#include "player/society/society_data.h"

namespace corvanth {

NewTeamController::NewTeamController() {
  RegisterProtocol<CSAutoHaveTeam>();
  RegisterProtocol<CSChangeTeamLimit>();
  RegisterProtocol<CSCreateTeam>();
  RegisterProtocol<CSApplyForEnterTeamFbReq>();
  RegisterProtocol<CSGetNearRoleList>();
  RegisterProtocol(&NewTeamController::OnSCTeamMatchInfo);
  // Received and dropped: the team info that follows says all.
  RegisterProtocol<SCEnterTeamFbNotice>([] {});
  RegisterProtocol(&NewTeamController::OnSCNearRoleListRet);
  SocietyData& society = SocietyData::Instance();
  scope_ += society.TeamArrived().Connect([this] { OnTeamArrived(); });
  TeamFinderSeams& seams = TeamFinderSeams::Instance();
  scope_ += seams.open_team_finder.Provide([this](const TeamFinderGoal& goal) {
    Open(goal);
    return true;
  });
  scope_ += seams.team_members_here.Provide([] { return NewTeamData::GetExpAdd(); });
}

NewTeamController::~NewTeamController() = default;

void NewTeamController::Open(const std::optional<TeamFinderGoal>& params) {
  if (!params) return;
  const SocietyData& society = SocietyData::Instance();
  if (!society.GetIsInTeam()) {
    data_.SetNowGoalInfoByTypeAndMode(params->team_type, params->fb_mode);
    return;
  }
  const TeamTargetRow* row =
      data_.GetTeamTargetInfoByTypeAndMode(params->team_type, params->fb_mode);
  const auto [team_type, fb_mode] = data_.GetTeamTypeAndMode();
  const bool same = team_type == params->team_type && fb_mode == params->fb_mode;
  if (same || !society.GetIsTeamLeader() || !row) return;
  SendAutoMatchTeam(1, team_type, fb_mode);
  SendChangeTeamLimit(params->team_type, params->fb_mode, row->role_min_level, row->role_max_level);
  // The model takes the new goal only when the team's record comes back; the server matches
  // the team under the goal it has just stored, so the asked pair goes with the start.
  SendAutoMatchTeam(0, params->team_type, params->fb_mode);
}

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
  data_.SetIsMatching(info.is_matching);
  Fire(OtherEventType::TEAM_INFO_CHANGE);
}

void NewTeamController::OnSCNearRoleListRet(const SCNearRoleListRet& reply) {
  data_.SetNearRoleList(reply);
}

void NewTeamController::OnTeamArrived() {
  const SocietyData& society = SocietyData::Instance();
  if (society.GetIsInTeam()) data_.SetData(society.GetTeamList());
}

REGISTER_CONTROLLER(NewTeamController);

}  // namespace corvanth
