#pragma once

#include <cstdint>
#include <optional>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"

namespace corvanth {

// Where the cross-server modes' own features plug into the logics of their scenes. The scene
// logic factory owns it; each mode keeps its block.
class CrossServerSeams : public Singleton<CrossServerSeams> {
 public:
  // ---- The cross 1v1 ----

  // Server time at which the current fight starts, as the arena's model last heard it.
  Seam<std::optional<int64_t>()> kf_1v1_fight_start{"kf_1v1_fight_start"};
  // Entering the fight scene: its head panel opens and the last finish view goes.
  Signal<> kf_1v1_scene_entered;
  Signal<> kf_1v1_scene_left;
};

}  // namespace corvanth
