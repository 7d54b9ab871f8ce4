#pragma once

#include <cstdint>
#include <string>

#include "base/fields.h"

namespace corvanth {

// One of an account's roles, as the login server lists it.
struct RoleListEntry {
  int64_t role_id = 0;
  std::string role_name;
  int avatar = 0;
  int sex = 0;
  int prof = 0;
  int country = 0;
  int level = 0;
  int64_t create_time = 0;
  int64_t online_time = 0;
  int64_t last_logout_time = 0;
  int64_t capability = 0;
  int64_t avatar_timestamp = 0;
  FIELDS(role_id, role_name, avatar, sex, prof, country, level, create_time, online_time,
         last_logout_time, capability, avatar_timestamp)
};

}  // namespace corvanth
