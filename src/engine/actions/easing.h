#pragma once

#include <functional>

// Easings bend the progress of an action: 0 gives 0 and 1 gives 1.
namespace corvanth::easing {

using Curve = std::function<double(double)>;

Curve In(double rate = 2);
Curve Out(double rate = 2);
Curve InOut(double rate = 2);
double SineIn(double t);
double SineOut(double t);
double SineInOut(double t);
double ExponentialIn(double t);
double ExponentialOut(double t);
double BackIn(double t);
double BackOut(double t);
double ElasticOut(double t);
double BounceOut(double t);

}  // namespace corvanth::easing
