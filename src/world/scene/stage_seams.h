#pragma once

#include <string>

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

// What the scene asks of the client around it. The scene owns it.
struct StageSeams : Singleton<StageSeams> {
  // While it plays, scenes change without a main role or a loading screen.
  Seam<bool()> is_opening_animation{"is_opening_animation"};
  Seam<bool()> is_memory_lack{"is_memory_lack"};
  // Plays a particle effect over the world until the token ends.
  Seam<Token(const std::string& effect_name)> play_scene_particles{"play_scene_particles"};
  Seam<int()> default_skill_index{"default_skill_index"};
  // The main role has set out with an escort cart: the escort's HUD icon opens, unless it is open.
  Seam<void()> open_escort_icon{"open_escort_icon"};
};

}  // namespace corvanth
