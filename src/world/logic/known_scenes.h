#pragma once

// Scenes that the rules know by their ids.
namespace corvanth::KnownScene {

inline constexpr int kCapital = 103;
inline constexpr int kEventScene = 120;
inline constexpr int kNoFlight = 122;  // Nobody flies in it or out of it.
inline constexpr int kNoDeparture = 1600;

constexpr bool IsTreasureHunt(int scene_id) { return scene_id >= 9000 && scene_id <= 9009; }
constexpr bool IsBossHome(int scene_id) { return scene_id >= 300 && scene_id <= 309; }

}  // namespace corvanth::KnownScene
