#pragma once

#include "framework/tables/table.h"
#include "protocol/equip_zhuling_rows.h"

namespace corvanth {

// The spirit infusion's table, as its window shows it and the practice server infuses.
struct EquipZhulingTable : ZhulingSheets {
  static constexpr TableName kTable{.name = "equip_zhuling_cfg_auto", .partial = true};
};

}  // namespace corvanth
