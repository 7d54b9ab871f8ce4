/*
 * Turns elapsed time into the pose of a thrown body. The constructor fixes the start and the
 * direction, and Advance adds to the clock and works the pose out afresh from the total, so time_
 * is all that changes between calls. The styles share one distance and one fade, and differ in
 * flight time, height, spin and scale.
 */
#include "world/actors/death_throw.h"

#include "base/maths.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/actions/easing.h"

namespace corvanth {
namespace {

constexpr float kDistance = 400;
constexpr double kFadeSeconds = 0.5;
// These add up to 0.7, the flight time of a spin, so the last turn ends just as the flight does.
constexpr double kTurnSeconds[] = {0.12, 0.13, 0.14, 0.15, 0.16};

struct Bounce {
  double seconds;
  double height;
};
// Together 0.6 seconds of a 0.7 second flight: the body slides along the ground for the last 0.1.
constexpr Bounce kBounces[] = {{0.36, 80}, {0.24, 40}};

double Progress(double time, double seconds) { return std::clamp(time / seconds, 0.0, 1.0); }

double BounceHeight(double time) {
  for (const Bounce& bounce : kBounces) {
    if (time < bounce.seconds) return bounce.height * std::sin(kPi * time / bounce.seconds);
    time -= bounce.seconds;
  }
  return 0;
}

double SpinDegrees(double time) {
  // What is left of the time is measured within the current turn: 0.185 is 0.065 into the second
  // turn of 0.13, so -180 degrees.
  for (const double seconds : kTurnSeconds) {
    if (time < seconds) return -360 * time / seconds;
    time -= seconds;
  }
  return 0;
}

}  // namespace

DeathThrow::Style DeathThrow::Pick(std::string_view kill_act) {
  const std::vector<std::string> entries = Split(kill_act, "#");
  if (entries.empty()) return Style::kNone;
  // "2#3" gives kBounce or kSpin. The cast relies on the order of the enum, and an entry that is
  // no number becomes 0, hence kNone.
  const int number = ParseInt(SharedRandom::Instance().Pick(entries)).value_or(0);
  return number >= 1 && number <= 3 ? static_cast<Style>(number) : Style::kNone;
}

DeathThrow::DeathThrow(Style style, Vec2 body, Vec2 killer, float scale)
    : style_(style), start_(body), dir_(Vec2::FromAngle((body - killer).Angle())), scale_(scale) {}

DeathThrow::Pose DeathThrow::Advance(double elapsed) {
  time_ += elapsed;
  const double flight_seconds = style_ == Style::kSlide ? 0.5 : 0.7;
  const double flown = Progress(time_, flight_seconds);
  // The fade's progress is clamped to 0 during the flight, so opacity stays at 255 until then. A
  // slide at 0.6 seconds is 0.2 into its fade: 204.
  Pose pose{.position = start_ + dir_ * (kDistance * easing::SineOut(flown)),
            .scale = scale_,
            .opacity = RoundToInt(255 * (1 - Progress(time_ - flight_seconds, kFadeSeconds)))};
  if (style_ == Style::kBounce) {
    // A body thrown sideways bounces to the full height, one thrown straight up or down the screen
    // not at all.
    pose.height = static_cast<float>(BounceHeight(time_) * std::abs(dir_.x));
  } else if (style_ == Style::kSpin) {
    pose.rotation = static_cast<float>(SpinDegrees(time_));
    pose.scale = static_cast<float>(scale_ * (1 - flown));
  }
  return pose;
}

}  // namespace corvanth
