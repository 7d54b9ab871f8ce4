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
  FIELDS(user_id, gamename, sex, camp, prof, level, vip_level, intimacy, is_online,
         avatar_key_small)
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
  // Team tower-defence entries used today.
  int team_tower_defend_join_times = 0;
  // 1 while the member is marked ready in a dungeon room.
  int fbroom_read = 0;
  FIELDS(role_id, name, level, prof, capability, scene_id, is_leader, is_online,
         team_tower_defend_join_times, fbroom_read)
};

// Without members, the role is in no team.
struct SCTeamInfo {
  static constexpr MessageType kType = MessageBlock::kTeam + 1;
  int team_index = 0;
  int team_type = 0;  // 0 for a team that belongs to no dungeon.
  std::vector<TeamMember> team_member_list;
  FIELDS(team_index, team_type, team_member_list)
};

struct CSExitTeam {
  static constexpr MessageType kType = MessageBlock::kTeam + 2;
  FIELDS()
};

// Makes a team led by the role; `team_type` names the dungeon it forms for, 0 for none.
struct CSCreateTeam {
  static constexpr MessageType kType = MessageBlock::kTeam + 3;
  int team_type = 0;
  FIELDS(team_type)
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

}  // namespace corvanth
