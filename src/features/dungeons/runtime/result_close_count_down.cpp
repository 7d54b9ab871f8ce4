/*
 * Runs a result panel's closing count-down under the caller's key and keeps the label in step with
 * it; the caller holds the returned token.
 */
#include "features/dungeons/runtime/result_close_count_down.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/handle.h"
#include "engine/nodes/label.h"
#include "framework/language.h"

namespace corvanth {
namespace {

void ShowSecondsLeft(Label& label, int seconds) {
  label.Set(Lang("GuildBattleRanked", "BattleRankedEndTime", seconds));
}

}  // namespace

Token StartResultCloseCountDown(std::string_view key, int seconds, Label& label,
                                std::function<void()> done) {
  CountDownManager::RemoveCountDown(key);
  ShowSecondsLeft(label, seconds - 1);
  // The update holds a handle, not the reference, so a label destroyed before the end is skipped.
  const Handle<Label> shown = label;
  return CountDownManager::AddCountDown(
      key, {.total_time = static_cast<double>(seconds),
            .on_update =
                [shown](double elapsed, double total) {
                  // With 10 seconds in all, 3.2 elapsed leaves 6.8 and shows 6; a 0 is not
                  // written.
                  const int left = static_cast<int>(std::floor(total - elapsed));
                  if (Label* label = shown.Get(); label != nullptr && left > 0) {
                    ShowSecondsLeft(*label, left);
                  }
                },
            .on_complete = std::move(done)});
}

}  // namespace corvanth
