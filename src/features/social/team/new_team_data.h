#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/team_target_table.h"
#include "player/society/team_finder_seams.h"
#include "protocol/new_team.h"
#include "protocol/society.h"

namespace corvanth {

// The finder's own view of a team: the goal and level range it works with, the server's matching
// state, and the lists it asks for. The team itself is SocietyData's.
class NewTeamData : public Singleton<NewTeamData> {
 public:
  static constexpr const char* kSecondCopyLog = "[NewTeamData]:Attempt to create singleton twice!";

  // In table order.
  const std::vector<TeamTargetRow>& GetTeamTargetCfg() const { return table_->team_target; }
  // Null for a pair without a row.
  const TeamTargetRow* GetTeamTargetInfoByTypeAndMode(int team_type, int fb_mode) const;
  // Outside a team only: the goal and range of row `index`, counted from 1.
  void SetNowGoalInfoByIndex(int index);
  // The goal and range of the last row with that pair; nothing without one.
  void SetNowGoalInfoByTypeAndMode(int team_type, int fb_mode);
  const std::optional<TeamTargetRow>& GetNowGoalInfo() const { return now_goal_info_; }

  void SetIsMatching(int value) { is_matching_ = value == 1; }
  bool GetIsMatching() const { return is_matching_; }

  // The last team list of a goal that the team service handed over; none before the first.
  void SetNearTeamList(const SCTeamListAck& list);
  const std::optional<SCTeamListAck>& GetNearTeamList() const { return near_team_list_; }

  // Takes the goal of the team the role is in.
  void SetData(const SCTeamInfo& info);
  int GetTeamIndex() const { return team_index_; }

  // Keeps the list less every entry of the main role.
  void SetNearRoleList(const SCNearRoleListRet& reply);
  const std::vector<NearRole>& GetNearRoleList() const { return near_role_list_; }

  std::pair<int, int> GetTeamTypeAndMode() const { return {team_type_, fb_mode_}; }
  void SetTeamTypeAndMode(int team_type, int fb_mode);
  std::pair<int, int> GetTeamLimitLevel() const { return {min_level_, max_level_}; }
  void SetTeamLimitLevel(int min_level, int max_level);
  const TeamTargetRow* GoalRow() const {
    return GetTeamTargetInfoByTypeAndMode(team_type_, fb_mode_);
  }

  // Goal type 0 is named after the current scene; "" for a pair without a row.
  std::string GetTeamFbName() const;
  // The name of the goal the team is about to enter.
  std::string GetTeamFbNameByToTeamTypeAndMode() const;
  // The members, less the main role, who stand in its scene and are online or hanging up.
  static int GetExpAdd();

 private:
  void TakeRange(const TeamTargetRow& row);

  Table<TeamTargetTable> table_;
  int team_type_ = TeamDataConst::GoalType::None;
  int fb_mode_ = 0;
  int min_level_ = 1;
  int max_level_ = kTeamTopLevel;
  bool is_matching_ = false;
  std::vector<NearRole> near_role_list_;
  std::optional<SCTeamListAck> near_team_list_;
  int team_index_ = -1;
  int to_team_type_ = 0;
  int to_teamfb_mode_ = 0;
  std::optional<TeamTargetRow> now_goal_info_;
};

}  // namespace corvanth
