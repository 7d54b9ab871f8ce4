#pragma once

#include "world/scene/scene_kinds.h"

// Scenes that the rules know by their ids.
namespace corvanth::KnownScene {

inline constexpr int kCapital = 103;
inline constexpr int kEventScene = 120;
inline constexpr int kNoFlight = 122;  // Nobody flies in it or out of it.
inline constexpr int kNoDeparture = 1600;

// Open-world scenes that are kept for boss hunts. Nobody flies out of them.
inline bool IsBossGround(int scene_id) {
  return SceneKinds::Is(SceneKind::kTreasureRealm, scene_id) ||
         SceneKinds::Is(SceneKind::kBossHome, scene_id) ||
         SceneKinds::Is(SceneKind::kMentorBoss, scene_id);
}

}  // namespace corvanth::KnownScene
