/*
 * Holds the finder's goal, its level range and the lists of nearby teams and roles. The goal comes
 * either from a row of the target table, picked by the player or a caller, or from the team's own
 * record through SetData. Both ways end in SetTeamLimitLevel, which keeps the range within bounds.
 */
#include "features/social/team/new_team_data.h"

#include <algorithm>

#include "base/maths.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "world/scene/scene.h"

namespace corvanth {

// Null when no row has this pair; callers must test for it.
const TeamTargetRow* NewTeamData::GetTeamTargetInfoByTypeAndMode(int team_type, int fb_mode) const {
  return FindIf(table_->team_target, [&](const TeamTargetRow& row) {
    return row.team_type == team_type && row.fb_mode == fb_mode;
  });
}

void NewTeamData::TakeRange(const TeamTargetRow& row) {
  SetTeamTypeAndMode(row.team_type, row.fb_mode);
  SetTeamLimitLevel(row.role_min_level, row.role_max_level);
}

void NewTeamData::SetNowGoalInfoByIndex(int index) {
  // A team's goal comes from its record, so a local pick is ignored while in one.
  if (SocietyData::Instance().GetIsInTeam()) return;
  // The index counts from 1: index 1 is the table's row 0.
  const TeamTargetRow* row = At(table_->team_target, index - 1);
  if (!row) return;
  now_goal_info_ = *row;
  TakeRange(*row);
}

// A pair that no row has leaves the present goal and range standing.
void NewTeamData::SetNowGoalInfoByTypeAndMode(int team_type, int fb_mode) {
  for (const TeamTargetRow& row : table_->team_target) {
    if (row.team_type == team_type && row.fb_mode == fb_mode) TakeRange(row);
  }
}

void NewTeamData::SetData(const SCTeamInfo& info) {
  team_type_ = info.team_type;
  fb_mode_ = info.teamfb_mode;
  SetTeamLimitLevel(info.limit_level, info.max_level);
  team_index_ = info.team_index;
  to_team_type_ = info.to_team_type;
  to_teamfb_mode_ = info.to_teamfb_mode;
}

void NewTeamData::SetNearTeamList(const SCTeamListAck& list) {
  near_team_list_ = SCTeamListAck{.team_type = list.team_type,
                                  .teamfb_mode = list.teamfb_mode,
                                  .count = list.count,
                                  .team_list = list.team_list};
}

void NewTeamData::SetNearRoleList(const SCNearRoleListRet& reply) {
  near_role_list_ = reply.role_list;
  const int64_t own_id = RoleData::Vo().role_id;
  std::erase_if(near_role_list_, [own_id](const NearRole& role) { return role.user_id == own_id; });
}

void NewTeamData::SetTeamTypeAndMode(int team_type, int fb_mode) {
  team_type_ = team_type;
  fb_mode_ = fb_mode;
}

// Each bound is clamped by itself, so a 0 becomes 1; the two are not compared with each other.
void NewTeamData::SetTeamLimitLevel(int min_level, int max_level) {
  min_level_ = std::clamp(min_level, 1, kTeamTopLevel);
  max_level_ = std::clamp(max_level, 1, kTeamTopLevel);
}

std::string NewTeamData::GetTeamFbName() const {
  // Without a goal there is no row to name, so the current scene's name stands in.
  if (team_type_ == TeamDataConst::GoalType::None) return Scene::Instance().GetSceneName();
  const TeamTargetRow* row = GoalRow();
  return row ? row->team_type_name : std::string();
}

std::string NewTeamData::GetTeamFbNameByToTeamTypeAndMode() const {
  const TeamTargetRow* row = GetTeamTargetInfoByTypeAndMode(to_team_type_, to_teamfb_mode_);
  return row ? row->team_type_name : std::string();
}

// Counts teammates other than the player in the same scene who are online or have is_hang set. In
// a team of three with one teammate here and one elsewhere, the result is 1.
int NewTeamData::GetExpAdd() {
  const int64_t own_id = RoleData::Vo().role_id;
  const int here = Scene::Instance().GetSceneId();
  const std::vector<TeamMember>& members = SocietyData::Instance().GetTeamMemberList();
  return static_cast<int>(std::ranges::count_if(members, [&](const TeamMember& member) {
    return member.role_id != own_id && member.scene_id == here &&
           (member.is_online || member.is_hang);
  }));
}

}  // namespace corvanth
