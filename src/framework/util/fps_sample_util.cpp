/*
 * Averages the frames of each second or slightly more, emits the figure and then judges it. A
 * warning goes from kNone to kHeld to kMayEnd and back; only CanCleLowFpsWarn leaves kHeld, so
 * good rates alone do not end it.
 */
#include "framework/util/fps_sample_util.h"

#include "base/runner.h"

namespace corvanth {
namespace {

constexpr double kLowFps = 15;
constexpr double kGoodFps = 25;
constexpr int kLowSamplesToWarn = 8;

}  // namespace

FpsSampleUtil::FpsSampleUtil()
    : update_(Runner::AddRunObj([this](double, double elapsed) { Update(elapsed); })) {}

void FpsSampleUtil::Update(double elapsed) {
  ++frames_;
  seconds_ += elapsed;
  if (seconds_ < 1) return;
  fps_ = std::exchange(frames_, 0) / std::exchange(seconds_, 0);
  sampled.Emit(fps_);
  Judge();
}

void FpsSampleUtil::Judge() {
  // One sample of 15 or more, or one taken while not watching, restarts the count.
  low_samples_ = watches_ && fps_ < kLowFps ? low_samples_ + 1 : 0;
  if (warning_ == Warning::kNone && low_samples_ >= kLowSamplesToWarn) {
    warning_ = Warning::kHeld;
    // At 10 frames a second this reports 1 - 10 / 25 = 0.6.
    low_fps_warned.Emit(1 - fps_ / kGoodFps);
  } else if (warning_ == Warning::kMayEnd && fps_ >= kGoodFps) {
    warning_ = Warning::kNone;
    low_fps_warning_ended.Emit();
  }
}

void FpsSampleUtil::CanCleLowFpsWarn() {
  if (warning_ == Warning::kHeld) warning_ = Warning::kMayEnd;
}

}  // namespace corvanth
