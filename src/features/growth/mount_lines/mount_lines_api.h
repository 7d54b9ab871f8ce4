#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "features/common/line_slots.h"

namespace corvanth {

class LayoutNodes;

// What the mount and spirit-pet lines offer others.
namespace mount_lines {

// Places a mount line's five skill slots in the placeholders `skill_prefix` 1 to 5 and its three
// pill slots in `pill_prefix` 1 to 3. The state's type is the line's appearance type.
std::unique_ptr<GrowthLineSlots> PlaceReadOnlySlots(const LayoutNodes& nodes,
                                                    std::string_view skill_prefix,
                                                    std::string_view pill_prefix);

// The grade that a star level of a line stands at (0 spirit pet, 1 mount, 2 fight mount, 3 lingqi,
// 4 lingyi); none for a star level without a row, and while no line model runs.
std::optional<int> GradeOfStarLevel(int type, int star_level);

}  // namespace mount_lines
}  // namespace corvanth
