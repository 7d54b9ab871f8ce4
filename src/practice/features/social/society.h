#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "practice/feature.h"
#include "protocol/role_vo.h"
#include "protocol/society.h"

namespace corvanth::practice {

// Friends, teams, looking a role up, and each role's city. A friendship of two players needs both:
// the one who asks second accepts. The pen friend and the bots accept at once.
class Society : public Feature {
 public:
  // Everybody's friend: always online, and in no scene.
  static constexpr int64_t kPenFriendId = 8'000'001;
  // Friends every role starts with beside the pen friend: a man and a woman who are online and a
  // man who is away, so that each list that picks among friends (by sex, by who is online, without
  // the spouse) has somebody in it. In no scene, like the pen friend.
  static constexpr int64_t kCompanionIds[] = {8'000'002, 8'000'003, 8'000'004};
  static constexpr int kTeamSize = 3;

  // What a team forms for, and whether its leader answers each request to join.
  struct TeamGoal {
    int team_type = 0;
    int teamfb_mode = 0;
    int limit_level = 1;
    int max_level = kTeamTopLevel;
    int must_check = 1;
  };

  explicit Society(Server& server);
  void OnEnter(Player& player) override;
  void OnLeave(Player& player) override { LeaveTeam(player); }

  // A saved role, the pen friend, a stand-in companion, or a bot in a scene where somebody plays.
  std::optional<FriendInfo> Describe(int64_t role_id) const;
  std::vector<const RoleVo*> Bots() const;
  // Whether the role is on the player's list of friends.
  bool IsFriend(Player& player, int64_t role_id) const;
  // How close two roles are: one value for the pair, the same from either side; 0 at first.
  int IntimacyOf(int64_t one, int64_t other) const;
  // Raises the pair's intimacy (never below 0) and tells both, if online, their friend lists.
  void AddIntimacy(int64_t one, int64_t other, int amount);
  void SetIntimacy(int64_t one, int64_t other, int value);
  static const std::string& CityOf(Player& player);
  // Empty outside a team; the leader comes first.
  std::vector<int64_t> TeamOf(const Player& player) const;
  // The players of the player's team who play now, the leader first; the player alone without one.
  std::vector<Player*> TeamPlayers(const Player& player) const;
  // The index of the role's team, 0 for none.
  int TeamIndexOf(int64_t role_id) const;
  int TeamTypeOf(int team_index) const;
  // The teams of a dungeon's type, by index.
  std::vector<int> TeamsOfType(int team_type) const;
  const std::vector<int64_t>& MembersOf(int team_index) const;
  // Makes a team led by the player, out of any team it was in.
  int CreateTeam(Player& player, int team_type);
  int CreateTeam(Player& player, const TeamGoal& goal);
  // A default goal for an index without a team.
  TeamGoal& GoalOf(int team_index) { return goals_[team_index]; }
  bool IsFull(int team_index) const;
  void JoinTeam(Player& player, int team_index);
  // A stand-in companion: it joins a team as its record says and never plays.
  void AddGuest(int team_index, const TeamMember& guest);
  // A team of stand-ins, for a dungeon's type, led by the first.
  int OpenGuestTeam(int team_type, const TeamMember& leader);
  bool IsGuest(int64_t role_id) const { return guests_.contains(role_id); }
  // A stand-in's record, to be changed in place; null for anybody else.
  TeamMember* FindGuest(int64_t role_id) {
    const auto found = guests_.find(role_id);
    return found == guests_.end() ? nullptr : &found->second;
  }
  void RemoveMember(int team_index, int64_t role_id);
  // Whether the player heads that team (false for no team).
  bool Leads(const Player& player, int team_index) const;
  void SendTeam(int team_index);
  // Each member's record passes through these before a team goes out, then the team's.
  std::vector<std::function<void(TeamMember&)>> member_details;
  std::vector<std::function<void(SCTeamInfo&)>> team_details;
  // Each friend's record passes through these before the list goes to a player.
  std::vector<std::function<void(Player&, FriendInfo&)>> friend_details;

 private:
  // Out of every team: the empty team and the end of the fellowship buff.
  void SendNoTeam(Player& player);
  // A friend of some closeness in the player's team lends a buff that lasts while they team.
  void TellFellowship(Player& player);
  std::vector<FriendInfo> EveryRole() const;
  void SendFriends(Player& player) const;
  void OnAddFriend(Player& player, const CSAddFriendReq& request);
  void Ask(Player& player, const FriendInfo& other);
  void Befriend(Player& player, const FriendInfo& other);
  void TellOfAsks(Player& player);
  static void TellOfAsk(Player& player, const Role& asker);
  void OnFindRole(Player& player, const CSFindRoleByName& request);
  void LeaveTeam(Player& player);
  void OnKick(Player& player, const CSKickOutOfTeam& request);
  void SendTeamPositions(Player& player) const;
  void OnDismiss(Player& player);
  void OnInvite(Player& player, const CSInviteUser& request);
  void OnReqJoin(Player& player, const CSReqJoinTeam& request);
  void OnReqJoinRet(Player& player, const CSReqJoinTeamRet& answer);
  void StandInAsks(Player& leader, int team_index);
  void OnChangeLeader(Player& player, const CSChangeTeamLeader& request);
  // The team that the player leads, or 0 after refusing it.
  int LedTeam(Player& player);

  std::map<int, std::vector<int64_t>> teams_;
  std::map<int, TeamGoal> goals_;
  // By team: the roles whose requests to join wait for the leader.
  std::map<int, std::vector<int64_t>> join_reqs_;
  std::map<int64_t, TeamMember> guests_;
  // Stand-ins whose requests to join wait for a leader's answer.
  std::map<int64_t, TeamMember> asking_guests_;
  int last_asker_ = 0;
  int last_team_index_ = 100;
  // By the role asked: who has asked it, oldest first. Not saved.
  std::map<int64_t, std::vector<int64_t>> asks_;
};

}  // namespace corvanth::practice
