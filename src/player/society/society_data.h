#pragma once

#include <optional>
#include <vector>

#include "base/event_bus.h"
#include "base/seam.h"
#include "base/singleton.h"
#include "protocol/society.h"

namespace corvanth {

namespace OtherEventType {
inline constexpr Event<> FRIEND_LIST_CHANGE{"FRIEND_LIST_CHANGE"};
inline constexpr Event<> TEAM_INFO_CHANGE{"TEAM_INFO_CHANGE"};
}  // namespace OtherEventType

// The role's friends and its team.
class SocietyData : public Singleton<SocietyData> {
 public:
  void SetFriendList(std::vector<FriendInfo> friends) { friends_ = std::move(friends); }
  const std::vector<FriendInfo>& GetFriendList() const { return friends_; }
  const FriendInfo* FindFriend(int64_t role_id) const;

  void SetTeamInfo(const SCTeamInfo& team) { team_ = team; }
  const SCTeamInfo& GetTeamList() const { return team_; }
  const std::vector<TeamMember>& GetTeamMemberList() const { return team_.team_member_list; }
  bool GetIsInTeam() const { return !team_.team_member_list.empty(); }
  bool GetIsTeamLeader() const;
  std::optional<int> GetTeamIndex() const;
  bool IsTeamMember(int64_t role_id) const;

  // The friends' blessings that add dungeon entries today.
  int HasDayZhufuRewardCount() const { return day_zhufu_reward_count(); }
  // Answered by the blessings, which come later. One count, read by the daily pages, so no list
  // of hooks would serve better.
  Seam<int()> day_zhufu_reward_count{"day_zhufu_reward_count"};

 private:
  std::vector<FriendInfo> friends_;
  SCTeamInfo team_;
};

}  // namespace corvanth
