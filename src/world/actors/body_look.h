#pragma once

#include <optional>

#include "engine/nodes/animate_sprite.h"

namespace corvanth {

// What stands in for a role's body, weapon and wings.
struct BodyLook {
  AnimPath path;
  std::optional<bool> flip_x = {};  // Absent follows the facing.
};

}  // namespace corvanth
