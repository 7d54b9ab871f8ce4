#pragma once

#include <optional>
#include <vector>

#include "base/event_bus.h"
#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "protocol/society.h"

namespace corvanth {

namespace OtherEventType {
inline constexpr Event<> FRIEND_LIST_CHANGE{"FRIEND_LIST_CHANGE"};
inline constexpr Event<> TEAM_INFO_CHANGE{"TEAM_INFO_CHANGE"};
}  // namespace OtherEventType

// The role's friends, its enemies and its team: the members, the requests to join that wait for the
// leader, and the open teams of the goal last asked about. The team finder follows the three
// signals.
class SocietyData : public Singleton<SocietyData> {
 public:
  void SetFriendList(std::vector<FriendInfo> friends) { friends_ = std::move(friends); }
  const std::vector<FriendInfo>& GetFriendList() const { return friends_; }
  const FriendInfo* FindFriend(int64_t role_id) const;
  void SetEnemyList(std::vector<EnemyInfo> enemies) { enemies_ = std::move(enemies); }
  const std::vector<EnemyInfo>& GetEnemyList() const { return enemies_; }
  // The friends that a role of that sex may propose to, in the list's order.
  std::vector<FriendInfo> GetMarryFriendList(int own_sex) const;

  // A role that leads no team any more has no requests to answer.
  void SetTeamInfo(const SCTeamInfo& team);
  const SCTeamInfo& GetTeamList() const { return team_; }
  const std::vector<TeamMember>& GetTeamMemberList() const { return team_.team_member_list; }
  bool GetIsInTeam() const { return !team_.team_member_list.empty(); }
  bool GetIsTeamLeader() const;
  std::optional<int> GetTeamIndex() const;
  bool IsTeamMember(int64_t role_id) const;
  // The main role's own record, or null outside a team.
  const TeamMember* OwnMember() const;
  int GetTeamMustCheck() const { return team_.must_check; }
  // When the team enters the dungeon its leader chose, in server seconds; 0 without a team.
  int64_t GetTeamFbEnterTimeStamp() const {
    return GetIsInTeam() ? team_.team_fb_enter_timestamp : 0;
  }

  // A role that asks again replaces its earlier request.
  void AddTeamJoinReq(const TeamJoinReq& req);
  const std::vector<TeamJoinReq>& GetReqTeamList() const { return join_reqs_; }
  int GetReqTeamListSize() const { return static_cast<int>(join_reqs_.size()); }
  // False when no request of that role waits.
  bool RemoveTeamJoinReq(int64_t role_id);
  void TeamJoinReqClear();

  // The open teams of the goal last asked about; empty before the first answer.
  Mirror<SCTeamListAck> team_list;

  // After each team record is stored.
  Signal<>& TeamArrived() { return team_arrived_; }
  Signal<>& JoinReqsChanged() { return join_reqs_changed_; }

  // The friends' blessings that add dungeon entries today.
  int HasDayZhufuRewardCount() const { return day_zhufu_reward_count(); }
  // Answered by the blessings, which come later. One count, read by the daily pages, so no list
  // of hooks would serve better.
  Seam<int()> day_zhufu_reward_count{"day_zhufu_reward_count"};

 private:
  std::vector<FriendInfo> friends_;
  std::vector<EnemyInfo> enemies_;
  SCTeamInfo team_;
  std::vector<TeamJoinReq> join_reqs_;
  Signal<> team_arrived_;
  Signal<> join_reqs_changed_;
};

}  // namespace corvanth
