#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "protocol/role_list_entry.h"
#include "protocol/role_vo.h"

namespace corvanth {

inline constexpr int PLAT_ACCOUNT_TYPE_COMMON = 0;
inline constexpr int PLAT_ACCOUNT_TYPE_TEST = 1;

// The signed-in account.
struct AccountVo {
  // From the publishing channel's login.
  std::string plat_name;
  Secret plat_session_key;
  int plat_fcm = 0;  // The play-time limit for minors applies.
  int plat_account_type = PLAT_ACCOUNT_TYPE_COMMON;
  int64_t plat_login_time = 0;
  bool plat_is_verify = false;

  // The chosen server.
  int plat_server_id = 0;
  int real_server_id = 0;
  std::string plat_server_name;

  // From the login server.
  int64_t login_time = 0;
  Secret session_key;
  int anti_wallow = 0;
  int scene_id = 0;
  int last_scene_id = 0;
  std::vector<RoleListEntry> role_list;
  int64_t current_role_id = 0;

  int RoleCount() const { return static_cast<int>(role_list.size()); }
  const RoleListEntry* FindRole(int64_t role_id) const;
};

// The two records that nearly everything reads.
class VoStore : public Singleton<VoStore> {
 public:
  static AccountVo& Account() { return Instance().account_; }
  // Write it through RoleData, which tells the listeners.
  static RoleVo& MainRole() { return *Instance().main_role_; }
  // The same record, for the scene object that stands for it.
  static std::shared_ptr<RoleVo> ShareMainRole() { return Instance().main_role_; }

  // Makes a role of the account the one to play, and fills the main role's record with what the
  // role list knows of it.
  static void SetCurrentRole(int64_t role_id);

 private:
  AccountVo account_;
  std::shared_ptr<RoleVo> main_role_ = std::make_shared<RoleVo>();
};

}  // namespace corvanth
