#pragma once

#include "framework/tables/vip_table.h"

namespace corvanth::practice {

// What a right allows at a VIP level: 0 for a right the table lacks or a level past its row.
inline int VipRightAt(const VipTable& table, int auth_type, int vip_level) {
  for (const VipRightRow& right : table.level) {
    if (static_cast<int>(right.auth_type) == auth_type) return right.AtLevel(vip_level);
  }
  return 0;
}

inline int VipRightAt(const VipTable& table, VipPowerId right, int vip_level) {
  return VipRightAt(table, static_cast<int>(right), vip_level);
}

}  // namespace corvanth::practice
