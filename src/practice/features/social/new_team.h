#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "practice/feature.h"
#include "protocol/fuben.h"
#include "protocol/new_team.h"
#include "protocol/society.h"

namespace corvanth::practice {

// The team finder: matching (two waiting players of one goal are paired; one who waits alone gets
// stand-ins after a few seconds), a team's goal and level range, the roles nearby, a goal's open
// teams, and the ready check before a team dungeon.
class NewTeam : public Feature {
 public:
  static constexpr double kFillSeconds = 4;
  static constexpr int64_t kReadySeconds = 20;
  // The stand-in who joined a matched team from another field logs off this long after.
  static constexpr double kAwayStandInLeavesAfter = 30;

  explicit NewTeam(Server& server);
  void OnLeave(Player& player) override;
  void OnTick(double elapsed) override;

  // A leader's team entry with other players in the team waits for them: true while it does, and
  // the dungeon then lets nobody in yet. Everybody goes in once all have said ready.
  bool HoldForReady(Player& player, const CSEnterFB& request);

 private:
  struct Matcher {
    int team_type = 0;
    int teamfb_mode = 0;
    double since = 0;
  };
  struct Leaving {
    double at = 0;
    int team_index = 0;
    int64_t guest_id = 0;
  };
  struct ReadyCheck {
    CSEnterFB entry;
    int64_t ends = 0;
    std::set<int64_t> ready;
  };

  void OnAutoHaveTeam(Player& player, const CSAutoHaveTeam& request);
  void OnChangeLimit(Player& player, const CSChangeTeamLimit& request);
  void OnNearRoles(Player& player);
  void OnTeamList(Player& player, const CSTeamListReq& request);
  void OnReady(Player& player, const CSTeamReadyStateChange& request);
  void StopMatching(int64_t role_id);
  // Pairs the matcher with another of its goal, or fills its team with stand-ins; false while
  // it waits on.
  bool Match(Player& player, const Matcher& matcher);
  void FillWithGuests(Player& player, int team_index);
  void LogOffStandIns();
  void Launch(int team_index);
  void Cancel(int team_index, std::string_view why);
  void Describe(SCTeamInfo& info) const;
  void DescribeMember(TeamMember& member) const;

  std::map<int64_t, Matcher> matchers_;
  std::map<int, ReadyCheck> checks_;
  std::vector<Leaving> leaving_;
  int launching_ = 0;  // The team whose members are being taken in.
  int last_guest_ = 0;
};

}  // namespace corvanth::practice
