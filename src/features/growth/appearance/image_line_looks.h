#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "features/common/model_animate.h"

namespace corvanth {

// How a growth line's looks are drawn in windows: the animation, its facing, and the prefix of the
// name pictures in the mount and spirit-pet folder.
struct ImageLineLook {
  ModelAnimate::PathFunc path;
  int direction = 0;
  std::string_view name_prefix;

  // The picture of a look's name.
  std::string NamePath(int appe_image_id) const;
};

// Nothing for a value that is no growth line.
std::optional<ImageLineLook> LookOfLine(int line);

}  // namespace corvanth
