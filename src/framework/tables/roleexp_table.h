#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"

// The levels' experience, as the role's bar shows it and the practice server counts it.

namespace corvanth {

struct RoleExpRow {
  int level = 0;
  int64_t exp = 0;  // What this level needs to reach the next.
  FIELDS(level, exp)
};

struct RoleExpTable {
  static constexpr TableName kTable{"roleexp_auto"};
  std::vector<RoleExpRow> exp_config;
  FIELDS(exp_config)
};

}  // namespace corvanth
