#pragma once

#include "framework/tables/table.h"
#include "protocol/equip_fumo_rows.h"

namespace corvanth {

// The enchantment table, as its window shows it and the practice server enchants.
struct EquipFuMoTable : FuMoSheets {
  static constexpr TableName kTable{.name = "equip_fumo_cfg_auto", .partial = true};
};

}  // namespace corvanth
