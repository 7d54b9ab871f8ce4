#pragma once

#include <functional>

#include "base/token.h"

namespace corvanth {

// The star block's count-down of an in-scene dungeon panel. The panels share one key so that only
// one such count-down runs at a time; each ends only the one it started, so a panel released late
// never stops the count-down of the panel that followed it.
class StarCountDown {
 public:
  static constexpr const char* kKey = "star_time_countdown";

  // Replaces whatever runs under the key. update hears (elapsed, total) once a second.
  void Restart(double total, std::function<void(double, double)> update,
               std::function<void()> complete);
  // Ends this panel's count-down, if it still runs.
  void Stop() { running_.Reset(); }

 private:
  Token running_;
};

}  // namespace corvanth
