/*
 * Posts the ghost hunt's call on the world channel after checking the role's place in a team, with
 * a cool-down between calls.
 */
#include "features/events/day_activity/zhua_gui_invite.h"

#include <optional>

#include "features/social/chat/chat_api.h"
#include "framework/language.h"
#include "framework/util/frequency_limiter.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth::ZhuaGuiInvite {

std::string Text(std::string_view role_name, int team_index) {
  // Escaping keeps markup characters in a role's name from being read as formatting.
  return Lang("Society", "ZhuaGuiTeamInvite", EscapeMarkup(role_name), team_index);
}

void WorldInvite() {
  const SocietyData& society = SocietyData::Instance();
  if (!society.GetIsInTeam()) {
    SysMsgCtrl::ErrorRemind(Lang("Society", "CreateTeam"));
    return;
  }
  if (!society.GetIsTeamLeader()) {
    SysMsgCtrl::ErrorRemind(Lang("Society", "DontInviety"));
    return;
  }
  // The refusals above return before the limiter, so they don't use up the cool-down.
  FrequencyLimiter::Run(kLimiterKey, kIntervalSeconds, [] {
    const std::optional<int> team_index = SocietyData::Instance().GetTeamIndex();
    // Leaving here also skips the confirmation label, which shows only after the line is handed to
    // chat.
    if (!team_index || !chat::Running()) return;
    chat::SendChannelChat(CHANNEL_TYPE::WORLD, Text(RoleData::Vo().role_name, *team_index));
    SysMsgCtrl::FloatingLabel(Lang("Society", "WorldInvite"));
  });
}

}  // namespace corvanth::ZhuaGuiInvite
