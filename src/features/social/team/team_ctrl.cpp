/*
 * Answers the scene's questions about the team from the society data, asking it afresh at each
 * call, and tells the HUD whenever the team information changes.
 */
#include "features/social/team/team_ctrl.h"

#include "features/hud/hud_api.h"
#include "player/society/society_data.h"
#include "world/scene/party_seams.h"

namespace corvanth {

TeamCtrl::TeamCtrl() {
  PartySeams& seams = PartySeams::Instance();
  scope_ += seams.team_index.Provide([] { return SocietyData::Instance().GetTeamIndex(); });
  scope_ += seams.is_team_member.Provide(
      [](int64_t role_id) { return SocietyData::Instance().IsTeamMember(role_id); });
  scope_ += Bind(OtherEventType::TEAM_INFO_CHANGE, [] { hud::OnTeamInfoChange(); });
}

REGISTER_CONTROLLER(TeamCtrl);

}  // namespace corvanth
