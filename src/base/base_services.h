#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/content.h"
#include "base/count_down_manager.h"
#include "base/event_bus.h"
#include "base/random.h"
#include "base/runner.h"
#include "base/status.h"
#include "base/timers.h"

namespace corvanth {

struct BaseOptions {
  std::vector<std::filesystem::path> content_roots = {ContentRoot::ShippedFolder()};
  uint64_t seed = 1;
  double start_unix_time = 1'800'000'000;
};

// Owns this layer's singletons. Each layer has such a class, and a client is a stack of them.
class BaseServices {
 public:
  explicit BaseServices(const BaseOptions& options = {})
      : status_(options.start_unix_time), random_(options.seed), content_(options.content_roots) {}

  // Starts a frame: moves the clocks, then delivers events, timers, count-downs and updates.
  void Advance(double seconds) {
    status_.Advance(seconds);
    events_.Update();
    timers_.Update();
    count_downs_.Update();
    runner_.Update();
  }

 private:
  Status status_;
  SharedRandom random_;
  Content content_;
  GlobalEventSystem events_;
  GlobalTimerQuest timers_;
  CountDownManager count_downs_;
  Runner runner_;
};

}  // namespace corvanth
