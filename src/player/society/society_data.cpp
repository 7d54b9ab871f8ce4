#include "player/society/society_data.h"

#include "base/maths.h"
#include "player/role/role_data.h"

namespace corvanth {

const FriendInfo* SocietyData::FindFriend(int64_t role_id) const {
  return FindBy(friends_, &FriendInfo::user_id, role_id);
}

bool SocietyData::GetIsTeamLeader() const {
  const TeamMember* own =
      FindBy(team_.team_member_list, &TeamMember::role_id, RoleData::Vo().role_id);
  return own && own->is_leader;
}

std::optional<int> SocietyData::GetTeamIndex() const {
  return GetIsInTeam() ? std::optional(team_.team_index) : std::nullopt;
}

bool SocietyData::IsTeamMember(int64_t role_id) const {
  return FindBy(team_.team_member_list, &TeamMember::role_id, role_id) != nullptr;
}

}  // namespace corvanth
