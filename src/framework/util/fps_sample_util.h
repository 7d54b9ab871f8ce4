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

 private:
  void Update(double elapsed);

  double fps_ = 60;
  double seconds_ = 0;
  int frames_ = 0;
  Token update_;
};

}  // namespace corvanth
