#pragma once

#include "framework/tables/table.h"
#include "protocol/forge_rows.h"

// The tables that the forging model reads.

namespace corvanth {

// Other readers take their own sheets of the forging table.
struct EquipForgeTable : ForgeSheets {
  static constexpr TableName kTable{.name = "equipforge_auto", .partial = true};
};

struct StoneTable : StoneSheets {
  static constexpr TableName kTable{"stoneconfig_auto"};
};

struct BaptizeOtherTable {
  struct Other {
    int everyday_free_times = 0;
    FIELDS(everyday_free_times)
  };

  static constexpr TableName kTable{.name = "equip_baptize_cfg_auto", .partial = true};
  Other other;
  FIELDS(other)
};

}  // namespace corvanth
