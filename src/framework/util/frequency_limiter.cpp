/*
 * Remembers the time of the last accepted run under each key.
 */
#include "framework/util/frequency_limiter.h"

#include "base/maths.h"
#include "base/status.h"

namespace corvanth {

bool FrequencyLimiter::Run(std::string_view key, double interval,
                           const std::function<void()>& action) {
  auto& last_run = Instance().last_run_;
  const double* last = Find(last_run, key);
  if (last && Status::NowTime() < *last + interval) return false;
  // Stored before the action runs, so a nested call under the same key already meets the new time.
  last_run[std::string(key)] = Status::NowTime();
  action();
  return true;
}

}  // namespace corvanth
