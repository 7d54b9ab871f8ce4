/*
 * Hands both callbacks to the count-down manager under the shared key and keeps the returned
 * token, which is what Stop resets.
 */
#include "features/dungeons/runtime/star_count_down.h"

#include "base/count_down_manager.h"

namespace corvanth {

void StarCountDown::Restart(double total, std::function<void(double, double)> update,
                            std::function<void()> complete) {
  running_ = CountDownManager::AddCountDown(
      kKey,
      {.total_time = total, .on_update = std::move(update), .on_complete = std::move(complete)});
}

}  // namespace corvanth
