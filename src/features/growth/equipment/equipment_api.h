#pragma once

#include <optional>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/forge_rows.h"

// What the equipment feature offers others.
namespace corvanth::equipment {

// The refine lines of another player's piece, from each refine slot's attribute row and value, in
// slot order. They end at the first slot whose row the table lacks, and a slot without a value
// shows none. The colours are graded without touching the main role's good-roll count.
std::vector<ItemBaptizeAttr> BaptizeLinesOf(const std::vector<int>& attr_seqs,
                                            const std::vector<int>& values);

// What one refining of a piece adds and takes; nothing when the forging table has no such row.
std::optional<EquipRefineSettingsRow> GetEquipJingLianAttrCfg();

}  // namespace corvanth::equipment
