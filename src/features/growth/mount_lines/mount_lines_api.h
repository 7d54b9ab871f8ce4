#pragma once

#include <memory>
#include <optional>
#include <string>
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

// What the growth tip box shows: an icon over its background, a title and a text, both markup.
struct TipBox {
  std::string icon;
  double icon_scale = 1;
  std::string icon_bg;
  double icon_bg_scale = 1;
  std::string top_text;
  std::string body_text;
  // The screen point the box stands on.
  double x = 0;
  double y = 0;
};

// Opens the growth tip box with that content, in place of what it showed; nothing while no line
// controller runs.
void OpenTipBox(const TipBox& box);

}  // namespace mount_lines
}  // namespace corvanth
