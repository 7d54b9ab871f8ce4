#pragma once

#include <optional>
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

  explicit Society(Server& server);
  void OnEnter(Player& player) override;
  void OnLeave(Player& player) override { LeaveTeam(player); }

  // A saved role, the pen friend, or a bot in a scene where somebody plays.
  std::optional<FriendInfo> Describe(int64_t role_id) const;
  std::vector<const RoleVo*> Bots() const;
  static const std::string& CityOf(Player& player);
  // Empty outside a team; the leader comes first.
  std::vector<int64_t> TeamOf(const Player& player) const;

 private:
  std::vector<FriendInfo> EveryRole() const;
  void SendFriends(Player& player) const;
  void OnAddFriend(Player& player, const CSAddFriendReq& request);
  void Ask(Player& player, const FriendInfo& other);
  void Befriend(Player& player, const FriendInfo& other);
  void TellOfAsks(Player& player);
  static void TellOfAsk(Player& player, const Role& asker);
  void OnFindRole(Player& player, const CSFindRoleByName& request);
  void JoinTeam(Player& player, int team_index);
  void LeaveTeam(Player& player);
  void SendTeam(int team_index);

  std::map<int, std::vector<int64_t>> teams_;
  // By the role asked: who has asked it, oldest first. Not saved.
  std::map<int64_t, std::vector<int64_t>> asks_;
};

}  // namespace corvanth::practice
