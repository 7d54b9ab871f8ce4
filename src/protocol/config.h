#pragma once

namespace corvanth::Config {

// One logic tile, in world pixels.
inline constexpr int SCENE_TILE_WIDTH = 30;
inline constexpr int SCENE_TILE_HEIGHT = 30;

}  // namespace corvanth::Config
