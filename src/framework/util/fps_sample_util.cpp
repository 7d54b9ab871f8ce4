#include "framework/util/fps_sample_util.h"

#include "base/runner.h"

namespace corvanth {

FpsSampleUtil::FpsSampleUtil()
    : update_(Runner::AddRunObj([this](double, double elapsed) { Update(elapsed); })) {}

void FpsSampleUtil::Update(double elapsed) {
  ++frames_;
  seconds_ += elapsed;
  if (seconds_ < 1) return;
  fps_ = std::exchange(frames_, 0) / std::exchange(seconds_, 0);
  sampled.Emit(fps_);
}

}  // namespace corvanth
