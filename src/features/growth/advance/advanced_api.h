#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/common/line_slots.h"

namespace corvanth {

class LayoutNodes;

// What the upgrade lines (wing, treasure, divine weapon) offer others.
namespace advanced {

// Places an upgrade line's five skill slots in the placeholders `skill_prefix` 1 to 5 and its
// three pill slots in `pill_prefix` 1 to 3. The state's type is the upgrade line's.
std::unique_ptr<GrowthLineSlots> PlaceReadOnlySlots(const LayoutNodes& nodes,
                                                    std::string_view skill_prefix,
                                                    std::string_view pill_prefix);

// The name of an advancement kind, by ADVANCEDDATATYPE; empty for a kind without one.
std::string LineName(int view_type);

// For each slot of an advancement kind's worn gear, in slot order, the bag grid of the best piece
// that the kind's grade allows and that beats the worn one; a slot with no such piece has none.
std::vector<int> BestBagPieces(int view_type);

}  // namespace advanced
}  // namespace corvanth
