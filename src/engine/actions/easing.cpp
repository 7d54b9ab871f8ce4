/*
 * Gives the curves that bend an action's progress; where a curve has both an In and an Out form,
 * Out(t) is 1 - In(1 - t).
 */
#include "engine/actions/easing.h"

#include "base/maths.h"

namespace corvanth::easing {

Curve In(double rate) {
  return [rate](double t) { return std::pow(t, rate); };
}

Curve Out(double rate) {
  return [rate](double t) { return 1 - std::pow(1 - t, rate); };
}

Curve InOut(double rate) {
  return [rate](double t) {
    return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
  };
}

double SineIn(double t) { return 1 - std::cos(t * kPi / 2); }
double SineOut(double t) { return std::sin(t * kPi / 2); }
double SineInOut(double t) { return (1 - std::cos(t * kPi)) / 2; }
// 2^0 is 1, so taking off 1 makes the curve start at 0, and the divisor brings its end to 1.
double ExponentialIn(double t) { return (std::exp2(10 * t) - 1) / (std::exp2(10) - 1); }
double ExponentialOut(double t) { return 1 - ExponentialIn(1 - t); }

double BackIn(double t) {
  constexpr double kPullBack = 1.7;  // Dips about a tenth below the start.
  return t * t * (t + kPullBack * (t - 1));
}

double BackOut(double t) { return 1 - BackIn(1 - t); }

double ElasticOut(double t) {
  constexpr double kSwings = 3.25;
  return 1 - ExponentialIn(1 - t) * std::cos(2 * kPi * kSwings * t);
}

double BounceOut(double t) {
  // The cosine is 0 at t = 1/7, 3/7, 5/7 and 1, where the curve touches 1.
  constexpr double kHalfTurns = 3.5;  // One fall and three bounces.
  return 1 - (1 - t) * (1 - t) * std::abs(std::cos(kPi * kHalfTurns * t));
}

}  // namespace corvanth::easing
