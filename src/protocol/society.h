#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// ---- Friends ----

struct FriendInfo {
  int64_t user_id = 0;
  std::string gamename;
  int sex = 0;
  int camp = 0;
  int prof = 0;
  int level = 0;
  int vip_level = 0;
  int intimacy = 0;
  bool is_online = false;
  int64_t avatar_key_small = 0;
  int64_t capability = 0;
  FIELDS(user_id, gamename, sex, camp, prof, level, vip_level, intimacy, is_online,
         avatar_key_small, capability)
};

struct CSFriendInfoReq {
  static constexpr MessageType kType = MessageBlock::kFriend + 1;
  FIELDS()
};

// Also sent whenever the list changes.
struct SCFriendInfoAck {
  static constexpr MessageType kType = MessageBlock::kFriend + 2;
  std::vector<FriendInfo> friend_list;
  FIELDS(friend_list)
};

struct CSAddFriendReq {
  static constexpr MessageType kType = MessageBlock::kFriend + 3;
  int64_t user_id = 0;
  FIELDS(user_id)
};

// Whoever struck the role down, the latest first.
struct EnemyInfo {
  int64_t user_id = 0;
  std::string gamename;
  FIELDS(user_id, gamename)
};

// On entry, and whenever the list changes.
struct SCEnemyListAck {
  static constexpr MessageType kType = MessageBlock::kFriend + 8;
  std::vector<EnemyInfo> enemy_list;
  FIELDS(enemy_list)
};

// ---- Looking a player up ----

struct FoundRole {
  int64_t role_id = 0;
  std::string role_name;
  int sex = 0;
  int camp = 0;
  int prof = 0;
  int level = 0;
  int64_t avatar_key_small = 0;
  FIELDS(role_id, role_name, sex, camp, prof, level, avatar_key_small)
};

struct CSFindRoleByName {
  static constexpr MessageType kType = MessageBlock::kFriend + 4;
  int request_id = 0;
  std::string role_name;
  FIELDS(request_id, role_name)
};

struct SCFindRoleByNameRet {
  static constexpr MessageType kType = MessageBlock::kFriend + 5;
  int request_id = 0;
  std::optional<FoundRole> role;
  FIELDS(request_id, role)
};

// ---- The role's city ----

struct RoleCity {
  std::string city_name;
  bool is_real_location = true;
  FIELDS(city_name, is_real_location)

  bool operator==(const RoleCity&) const = default;
};

struct CSSetRoleCity {
  static constexpr MessageType kType = MessageBlock::kFriend + 6;
  RoleCity city;
  FIELDS(city)
};

// On entering the game, and after each change.
struct SCRoleCity {
  static constexpr MessageType kType = MessageBlock::kFriend + 7;
  RoleCity city;
  FIELDS(city)
};

// ---- The team ----

struct TeamMember {
  int64_t role_id = 0;
  std::string name;
  int level = 0;
  int prof = 0;
  int64_t capability = 0;
  int scene_id = 0;
  bool is_leader = false;
  bool is_online = true;
  // In hang-up: the role plays on by itself while its player is away; counts as present.
  bool is_hang = false;
  std::optional<int> vip_level;
  // Team tower-defence entries used today.
  int team_tower_defend_join_times = 0;
  // 1 once the member has said ready, in a dungeon room or for the team dungeon about to start.
  int fbroom_read = 0;
  FIELDS(role_id, name, level, prof, capability, scene_id, is_leader, is_online, is_hang, vip_level,
         team_tower_defend_join_times, fbroom_read)
};

// Levels run from 1 to this, for a team's level range.
inline constexpr int kTeamTopLevel = 1000;

// Without members, the role is in no team.
struct SCTeamInfo {
  static constexpr MessageType kType = MessageBlock::kTeam + 1;
  int team_index = 0;
  int team_type = 0;  // 0 for a team that belongs to no dungeon.
  std::vector<TeamMember> team_member_list;
  // The goal's sub-mode (a dungeon layer, or 0) and the level range the team takes.
  int teamfb_mode = 0;
  int limit_level = 1;
  int max_level = kTeamTopLevel;
  // 1: the leader answers each request to join; 0: requests are let in at once.
  int must_check = 1;
  // Server seconds at which the team enters the dungeon that the leader chose; 0 for none.
  int64_t team_fb_enter_timestamp = 0;
  // The goal of that dungeon.
  int to_team_type = 0;
  int to_teamfb_mode = 0;
  FIELDS(team_index, team_type, team_member_list, teamfb_mode, limit_level, max_level, must_check,
         team_fb_enter_timestamp, to_team_type, to_teamfb_mode)
};

struct CSExitTeam {
  static constexpr MessageType kType = MessageBlock::kTeam + 2;
  FIELDS()
};

// Makes a team led by the role; `team_type` names the dungeon it forms for, 0 for none.
struct CSCreateTeam {
  static constexpr MessageType kType = MessageBlock::kTeam + 3;
  int team_type = 0;
  int teamfb_mode = 0;
  int min_level = 1;
  int max_level = kTeamTopLevel;
  FIELDS(team_type, teamfb_mode, min_level, max_level)
};

struct CSReqJoinTeam {
  static constexpr MessageType kType = MessageBlock::kTeam + 4;
  int team_index = 0;
  FIELDS(team_index)
};

// Only the leader's is heard.
struct CSKickOutOfTeam {
  static constexpr MessageType kType = MessageBlock::kTeam + 5;
  int64_t role_id = 0;
  FIELDS(role_id)
};

// Only the leader's is heard: every member leaves.
struct CSDismissTeam {
  static constexpr MessageType kType = MessageBlock::kTeam + 6;
  FIELDS()
};

// Asks a role into the sender's team.
struct CSInviteUser {
  static constexpr MessageType kType = MessageBlock::kTeam + 7;
  int64_t role_id = 0;
  FIELDS(role_id)
};

// A role that asks to join the team.
struct TeamJoinReq {
  int64_t req_role_id = 0;
  std::string req_role_name;
  int req_role_level = 0;
  FIELDS(req_role_id, req_role_name, req_role_level)
};

// To the leader, for each request to join while the team's must-check flag is 1.
struct SCReqJoinTeamTransmit {
  static constexpr MessageType kType = MessageBlock::kTeam + 8;
  TeamJoinReq req;
  FIELDS(req)
};

// The leader's answer to a request: `result` 0 lets the role in, 1 refuses it.
struct CSReqJoinTeamRet {
  static constexpr MessageType kType = MessageBlock::kTeam + 9;
  int64_t req_role_id = 0;
  int result = 0;
  FIELDS(req_role_id, result)
};

struct CSChangeMustCheck {
  static constexpr MessageType kType = MessageBlock::kTeam + 10;
  int must_check = 0;
  FIELDS(must_check)
};

// Asks for the open teams of a goal.
struct CSTeamListReq {
  static constexpr MessageType kType = MessageBlock::kTeam + 11;
  int team_type = 0;
  int teamfb_mode = 0;
  FIELDS(team_type, teamfb_mode)
};

struct ListedTeam {
  int team_index = 0;
  std::string leader_name;
  int cur_member_num = 0;
  FIELDS(team_index, leader_name, cur_member_num)
};

struct SCTeamListAck {
  static constexpr MessageType kType = MessageBlock::kTeam + 12;
  int team_type = 0;
  int teamfb_mode = 0;
  int count = 0;
  std::vector<ListedTeam> team_list;
  FIELDS(team_type, teamfb_mode, count, team_list)
};

// Only the leader's is heard: the member given leads from now on.
struct CSChangeTeamLeader {
  static constexpr MessageType kType = MessageBlock::kTeam + 13;
  int64_t role_id = 0;
  FIELDS(role_id)
};

// A member's answer to the team dungeon about to start: 1 ready, 0 not ready.
struct CSTeamReadyStateChange {
  static constexpr MessageType kType = MessageBlock::kTeam + 14;
  int state = 0;
  FIELDS(state)
};

}  // namespace corvanth
