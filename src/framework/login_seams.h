#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

class Node;

// What the login asks of the rest of the game. LoginController owns it, so every later controller
// can plug in. A readiness that nobody provides counts as ready.
struct LoginSeams : Singleton<LoginSeams> {
  // ---- The HUD. It calls LoginController::TrySendRoleReq when it has loaded. ----
  Seam<bool()> is_hud_loaded{"is_hud_loaded"};
  // Builds it, hidden, behind the login screens.
  Seam<void()> build_hud{"build_hud"};

  // ---- The scene ----
  // Loads the first scene's resources and calls `done` once. Whoever provides this must also fire
  // SCENE_LOADING_STATE_ENTER, for which the loading panel then waits.
  Seam<Token(int scene_id, std::function<void()> done)> preload_scene{"preload_scene"};
  // Covers the screen during a hop to a cross server.
  Seam<void()> open_map_loading{"open_map_loading"};
  // Plays a named particle effect on a node until the token ends.
  Seam<Token(std::string_view effect, Node& host)> play_particles{"play_particles"};

  // ---- The chat filter ----
  Seam<std::optional<std::string>(std::string_view name)> filter_name{"filter_name"};
  Seam<bool(std::string_view name)> is_illegal_name{"is_illegal_name"};
};

}  // namespace corvanth
