#pragma once

#include <vector>

#include "protocol/common_struct.h"

// What the equipment feature offers others.
namespace corvanth::equipment {

// The refine lines of another player's piece, from each refine slot's attribute row and value, in
// slot order. They end at the first slot whose row the table lacks, and a slot without a value
// shows none. The colours are graded without touching the main role's good-roll count.
std::vector<ItemBaptizeAttr> BaptizeLinesOf(const std::vector<int>& attr_seqs,
                                            const std::vector<int>& values);

}  // namespace corvanth::equipment
