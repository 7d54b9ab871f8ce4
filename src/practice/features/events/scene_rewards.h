#pragma once

#include "protocol/daily_activity.h"

namespace corvanth::practice {

// A reward of the beast plaza or of the tower of demons that waits to be taken, once, twice or
// three times over. A run's end sets it; taking it clears it.
struct PendingSceneReward {
  SceneActivityReward plaza;
  SceneActivityReward tower;
};

}  // namespace corvanth::practice
