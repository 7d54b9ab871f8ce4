#pragma once

#include "base/signal.h"
#include "base/singleton.h"

namespace corvanth {

// The frame rate, averaged over each second.
class FpsSampleUtil : public Singleton<FpsSampleUtil> {
 public:
  FpsSampleUtil();

  double GetFps() const { return fps_; }

  // Each new figure.
  Signal<double> sampled;

  // The rate has been low for some seconds; with how far it falls short, from 0 to 1.
  Signal<double> low_fps_warned;
  Signal<> low_fps_warning_ended;
  // Low rates count only while this is true: loading a scene is slow by nature.
  void SetFpsSampleInvalid(bool watches) { watches_ = watches; }
  // Lets the warning end as soon as the rate is good again.
  void CanCleLowFpsWarn();

 private:
  enum class Warning { kNone, kHeld, kMayEnd };

  void Update(double elapsed);
  void Judge();

  double fps_ = 60;
  double seconds_ = 0;
  int frames_ = 0;
  bool watches_ = false;
  int low_samples_ = 0;
  Warning warning_ = Warning::kNone;
  Token update_;
};

}  // namespace corvanth
