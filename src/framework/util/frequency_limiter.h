#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/singleton.h"

namespace corvanth {

// Keeps players from repeating an operation too often, such as an invitation to the whole world.
class FrequencyLimiter : public Singleton<FrequencyLimiter> {
 public:
  // Runs the action unless one under the same key ran within `interval` seconds, and says whether
  // it did. A refusal does not prolong the wait.
  static bool Run(std::string_view key, double interval, const std::function<void()>& action);

 private:
  std::map<std::string, double, std::less<>> last_run_;
};

}  // namespace corvanth
