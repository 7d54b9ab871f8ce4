#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/role_list_entry.h"

// From the account's sign-in to the game server's welcome. All but the last two messages travel on
// the login connection.

namespace corvanth {

// The results of the role lists and of SCLoginAck. Each is an entry of Login.LoginResultTip.
namespace LoginResult {
inline constexpr int kSuccess = 0;
inline constexpr int kServerError = -1;
inline constexpr int kBadSession = -2;
inline constexpr int kNoSuchRole = -3;
inline constexpr int kForbidden = -4;
inline constexpr int kServerFull = -5;
inline constexpr int kNoRole = -6;  // The account has no role on this server.
}  // namespace LoginResult

// Each is an entry of Login.CreateRoleResultTip.
namespace CreateRoleResult {
inline constexpr int kSuccess = 0;
inline constexpr int kTooManyRoles = -1;
inline constexpr int kNameTaken = -2;
inline constexpr int kBadName = -3;
inline constexpr int kRefused = -4;
}  // namespace CreateRoleResult

namespace EnterGameResult {
inline constexpr int kSuccess = 0;
inline constexpr int kStillOnline = -1;  // Worth another try in a moment.
inline constexpr int kNoScene = -2;
inline constexpr int kBadSession = -3;
}  // namespace EnterGameResult

struct LoginCredentials {
  int rand_1 = 0;
  int64_t login_time = 0;
  Secret key;
  std::string plat_name;
  int rand_2 = 0;
  int plat_fcm = 0;
  int plat_server_id = 0;
};

struct CSLoginReq : LoginCredentials {
  static constexpr MessageType kType = MessageBlock::kLogin + 1;
  FIELDS(rand_1, login_time, key, plat_name, rand_2, plat_fcm, plat_server_id)
};

struct SCRoleListAck {
  static constexpr MessageType kType = MessageBlock::kLogin + 2;
  int result = 0;
  int count = 0;
  std::vector<RoleListEntry> role_list;
  FIELDS(result, count, role_list)
};

// In its place on a server that was merged from several.
struct SCMergeRoleListAck {
  static constexpr MessageType kType = MessageBlock::kLogin + 3;
  int result = 0;
  int count = 0;
  std::vector<RoleListEntry> combine_role_list;
  FIELDS(result, count, combine_role_list)
};

// How many roles of each profession the server has.
struct SCProfNumInfo {
  static constexpr MessageType kType = MessageBlock::kLogin + 4;
  int prof1_num = 0;
  int prof2_num = 0;
  int prof3_num = 0;
  int prof4_num = 0;
  FIELDS(prof1_num, prof2_num, prof3_num, prof4_num)
};

struct CSCreateRoleReq {
  static constexpr MessageType kType = MessageBlock::kLogin + 5;
  std::string plat_name;
  std::string role_name;
  int64_t login_time = 0;
  Secret key;
  int plat_server_id = 0;
  int plat_fcm = 0;
  int avatar = 1;
  int sex = 0;
  int prof = 0;
  int had_create_role_num = 0;
  std::string plat_spid;
  FIELDS(plat_name, role_name, login_time, key, plat_server_id, plat_fcm, avatar, sex, prof,
         had_create_role_num, plat_spid)
};

struct SCCreateRoleAck {
  static constexpr MessageType kType = MessageBlock::kLogin + 6;
  int result = 0;
  int64_t role_id = 0;
  std::string role_name;
  int avatar = 0;
  int sex = 0;
  int prof = 0;
  int level = 0;
  int64_t create_time = 0;
  int64_t online_time = 0;
  int64_t last_logout_time = 0;
  int64_t capability = 0;
  FIELDS(result, role_id, role_name, avatar, sex, prof, level, create_time, online_time,
         last_logout_time, capability)
};

struct CSRoleReq : LoginCredentials {
  static constexpr MessageType kType = MessageBlock::kLogin + 7;
  int64_t role_id = 0;
  FIELDS(rand_1, login_time, key, plat_name, rand_2, plat_fcm, plat_server_id, role_id)
};

// The game server's address, and the key that it will ask for.
struct SCLoginAck {
  static constexpr MessageType kType = MessageBlock::kLogin + 8;
  int result = 0;
  int64_t role_id = 0;
  int64_t server_time = 0;
  std::string gs_hostname;
  int gs_port = 0;
  int64_t time = 0;
  Secret key;
  int anti_wallow = 0;
  int scene_id = 0;
  int last_scene_id = 0;
  FIELDS(result, role_id, server_time, gs_hostname, gs_port, time, key, anti_wallow, scene_id,
         last_scene_id)
};

struct CSUserEnterGSReq {
  static constexpr MessageType kType = MessageBlock::kLogin + 9;
  int scene_id = 0;
  int last_scene_id = 0;
  int scene_key = 0;
  int64_t role_id = 0;
  std::string role_name;
  int64_t time = 0;
  int is_login = 1;
  int server_id = 0;
  Secret key;
  std::string plat_name;
  int is_micro_pc = 0;
  std::string plat_spid;
  FIELDS(scene_id, last_scene_id, scene_key, role_id, role_name, time, is_login, server_id, key,
         plat_name, is_micro_pc, plat_spid)
};

struct SCUserEnterGSAck {
  static constexpr MessageType kType = MessageBlock::kLogin + 10;
  int result = 0;
  FIELDS(result)
};

}  // namespace corvanth
