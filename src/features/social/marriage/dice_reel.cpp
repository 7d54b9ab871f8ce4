/*
 * Computes where the two faces of a reel stand and which numbers they carry. Set puts the reel at
 * rest or starts it, and each Step moves it until picture 0 brings the real face to the centre.
 */
#include "features/social/marriage/dice_reel.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"

namespace corvanth {
namespace {

constexpr double kStartSpeed = 10;
constexpr double kSlowing = 0.1;  // Per step.
constexpr double kSlowest = 2;
constexpr double kWrapAbove = 90;  // One and a half heights.
constexpr double kWrapDown = 120;
constexpr double kRestReach = 2;  // How near the centre the real face stops.
constexpr double kFirstSlowDown = 1;
constexpr double kSlowDownPerPlace = 0.5;
constexpr int kFaces = 6;

}  // namespace

void DiceReel::Rest() {
  spinning_ = false;
  real_on_ = false;
  speed_ = 0;
  y_ = {kShown, kHidden};
}

void DiceReel::Set(int face, bool animate, int place) {
  Rest();
  real_face_ = face;
  faces_ = {face, 0};
  if (!animate || face <= 0) return;
  spinning_ = true;
  speed_ = kStartSpeed;
  clock_ = 0;
  slow_at_ = kFirstSlowDown + kSlowDownPerPlace * place;
}

void DiceReel::Step(Random& random) {
  if (!spinning_) return;
  clock_ += kTick;
  if (clock_ >= slow_at_ && speed_ > kSlowest) speed_ = std::max(kSlowest, speed_ - kSlowing);
  for (size_t picture = 0; picture < y_.size(); ++picture) {
    y_[picture] += speed_;
    if (y_[picture] <= kWrapAbove) continue;
    y_[picture] -= kWrapDown;
    // The real face goes on just after picture 0 wraps below the window, out of sight, and only at
    // the slowest speed.
    if (picture == 0 && speed_ <= kSlowest) {
      faces_[0] = real_face_;
      real_on_ = true;
    } else {
      faces_[picture] = random.Int(1, kFaces);
    }
  }
  // At 2 points a step, picture 0 cannot jump over the 4-point band from 28 to 32.
  if (real_on_ && std::abs(y_[0] - kShown) <= kRestReach) {
    spinning_ = false;
    speed_ = 0;
    y_ = {kShown, kHidden};
  }
}

}  // namespace corvanth
