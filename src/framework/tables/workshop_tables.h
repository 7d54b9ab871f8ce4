#pragma once

#include <vector>

#include "framework/tables/table.h"
#include "protocol/role_bag.h"

// The furnace's and the decomposition's tables, as the bag's workshop shows them and the practice
// server melts and breaks the pieces.

namespace corvanth {

struct ShenluTable {
  static constexpr TableName kTable{"shenluconfig_auto"};
  std::vector<ShenluLevelRow> shenlu_level_cfg;
  std::vector<ShenluExpRow> equip_exp_cfg;
  FIELDS(shenlu_level_cfg, equip_exp_cfg)
};

struct DecomposeTable {
  static constexpr TableName kTable{"decompose_auto"};
  std::vector<DecomposeRow> decompose;
  FIELDS(decompose)
};

}  // namespace corvanth
