#pragma once

#include <memory>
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

}  // namespace mount_lines
}  // namespace corvanth
