/*
 * Keeps the lists of friends and team members and the join requests, and answers questions about
 * them. Leadership is worked out from the stored team record on each call, not held separately.
 * Pointers handed out lead into these lists and go stale when the next list is stored.
 */
#include "player/society/society_data.h"

#include "base/maths.h"
#include "player/role/role_data.h"

namespace corvanth {

const FriendInfo* SocietyData::FindFriend(int64_t role_id) const {
  return FindBy(friends_, &FriendInfo::user_id, role_id);
}

void SocietyData::SetTeamInfo(const SCTeamInfo& team) {
  team_ = team;
  // The new record must be in place already, as GetIsTeamLeader reads it. Clearing before
  // team_arrived_ means its listeners never see requests left over from a lost leadership.
  if (!GetIsTeamLeader() && !join_reqs_.empty()) TeamJoinReqClear();
  team_arrived_.Emit();
}

const TeamMember* SocietyData::OwnMember() const {
  return FindBy(team_.team_member_list, &TeamMember::role_id, RoleData::Vo().role_id);
}

bool SocietyData::GetIsTeamLeader() const {
  const TeamMember* own = OwnMember();
  return own && own->is_leader;
}

void SocietyData::AddTeamJoinReq(const TeamJoinReq& req) {
  // A repeated request moves to the end: after 5, 7 and 5 again, the list is 7, 5.
  std::erase_if(join_reqs_,
                [&req](const TeamJoinReq& old) { return old.req_role_id == req.req_role_id; });
  join_reqs_.push_back(req);
  join_reqs_changed_.Emit();
}

bool SocietyData::RemoveTeamJoinReq(int64_t role_id) {
  const bool removed = std::erase_if(join_reqs_, [role_id](const TeamJoinReq& req) {
                         return req.req_role_id == role_id;
                       }) > 0;
  // Listeners are told only of a real change; AnswerJoinReq relies on the result to avoid
  // answering twice.
  if (removed) join_reqs_changed_.Emit();
  return removed;
}

void SocietyData::TeamJoinReqClear() {
  join_reqs_.clear();
  join_reqs_changed_.Emit();
}

std::optional<int> SocietyData::GetTeamIndex() const {
  // An empty result keeps "no team" distinct from any index, 0 included.
  return GetIsInTeam() ? std::optional(team_.team_index) : std::nullopt;
}

bool SocietyData::IsTeamMember(int64_t role_id) const {
  return FindBy(team_.team_member_list, &TeamMember::role_id, role_id) != nullptr;
}

std::vector<FriendInfo> SocietyData::GetMarryFriendList(int own_sex) const {
  std::vector<FriendInfo> friends;
  for (const FriendInfo& friend_info : friends_) {
    if (friend_info.sex != own_sex) friends.push_back(friend_info);
  }
  return friends;
}

}  // namespace corvanth
