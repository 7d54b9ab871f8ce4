#pragma once

#include "player/guide/guide_targets.h"

namespace corvanth {

// The registries that features plug into. They exist before any controller, so that a controller
// can reach them wherever it stands in the order.
class PlayerServices {
 private:
  GuideTargets guide_targets_;
};

}  // namespace corvanth
