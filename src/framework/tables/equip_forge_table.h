#pragma once

#include "framework/tables/table.h"
#include "protocol/forge_rows.h"
#include "protocol/forge_synthesis_rows.h"

// The forging table's sheets that the forging window and the practice server both read whole: the
// forge itself, and the synthesis.

namespace corvanth {

// Other readers take their own sheets of the forging table.
struct EquipForgeTable : ForgeSheets {
  static constexpr TableName kTable{.name = "equipforge_auto", .partial = true};
};

struct HechengTable : SynthesisSheets {
  static constexpr TableName kTable{.name = "equipforge_auto", .partial = true};
};

}  // namespace corvanth
