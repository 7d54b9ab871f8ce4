#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/token.h"

namespace corvanth {

struct DailyActStatus;

// What a scored activity counts down to: its start while it waits, else its next wait.
struct DailyActCountdown {
  std::string label;  // "Starts in" or "Ends in".
  Color color;        // Green while it waits, red otherwise.
  double target = 0;  // Server time.
};

DailyActCountdown CountdownOf(const DailyActStatus& status);

// Shows the time left to `target` at once and then every second, under `key`, until the target.
// A target already past shows nothing and ends whatever ran under the key.
[[nodiscard]] Token RunDailyCountdown(std::string_view key, double target,
                                      std::function<void(const std::string&)> show);

}  // namespace corvanth
