#pragma once

#include <vector>

#include "base/fields.h"
#include "framework/tables/table.h"
#include "protocol/vip.h"

namespace corvanth::practice {

// The VIP table's rights: for each right, its allowance at each VIP level.
struct VipRightsTable {
  struct Right {
    int auth_type = 0;
    std::vector<int> params;  // By VIP level, from 0.
    static constexpr ColumnName kColumns[] = {{"params", "param_%d", 0}};
    FIELDS(auth_type, params)
  };
  static constexpr TableName kTable{.name = "vip_auto", .partial = true};
  std::vector<Right> level;
  FIELDS(level)
};

// What a right allows at a VIP level: 0 for a right the table lacks or a level past its row.
inline int VipRightAt(const VipRightsTable& table, int auth_type, int vip_level) {
  for (const VipRightsTable::Right& right : table.level) {
    if (right.auth_type != auth_type) continue;
    return vip_level >= 0 && vip_level < static_cast<int>(right.params.size())
               ? right.params[vip_level]
               : 0;
  }
  return 0;
}

inline int VipRightAt(const VipRightsTable& table, VipPowerId right, int vip_level) {
  return VipRightAt(table, static_cast<int>(right), vip_level);
}

}  // namespace corvanth::practice
