/*
 * Runs timed count-downs and answers questions about them by key. AddCountDown puts each one in
 * the running list and, if it has a key, in a map of weak pointers. Update advances the list,
 * while the queries go through FindRunning.
 */
#include "base/count_down_manager.h"

#include "base/format.h"
#include "base/maths.h"
#include "base/status.h"

namespace corvanth {
namespace {

// Absorbs rounding in clock sums, so that a step due at 1 s still fires at 0.9999999999 s.
constexpr double kTolerance = 1e-9;

}  // namespace

struct CountDownManager::CountDown final : Registration {
  CountDown(CountDownOptions with, Origin origin)
      : Registration(Kind::kCountDown, origin), options(std::move(with)) {}

  double Elapsed() const { return Status::NowTime() - start; }

  void Advance() {
    const double elapsed = Elapsed();
    if (elapsed + kTolerance >= options.total_time) {
      // Finishes before calling on_complete, and this last step makes no on_update call.
      Finish();
      if (options.on_complete) options.on_complete();
    } else if (elapsed + kTolerance >= next_update) {
      // Keeps to the interval's grid after a small delay but doesn't replay missed steps. With
      // interval 1, an update at 1.02 sets the next to 2, while one at 3.5 that was due at 1 sets
      // it to 3.5.
      next_update = std::max(next_update + options.interval, elapsed);
      if (options.on_update) options.on_update(elapsed, options.total_time);
    }
  }

  CountDownOptions options;
  double start = Status::NowTime();
  double next_update = options.interval;
};

Token CountDownManager::AddCountDown(std::string_view key, CountDownOptions options,
                                     Origin origin) {
  RemoveCountDown(key);
  CountDownManager& self = Instance();
  // Drops keys whose count-downs are gone, or the map would keep growing.
  std::erase_if(self.by_key_, [](const auto& entry) { return entry.second.expired(); });
  auto count_down = std::make_shared<CountDown>(std::move(options), origin);
  if (!key.empty()) self.by_key_[std::string(key)] = count_down;
  return self.running_.Add(std::move(count_down));
}

void CountDownManager::RemoveCountDown(std::string_view key) {
  if (const auto count_down = FindRunning(key)) count_down->End();
}

bool CountDownManager::HasCountDown(std::string_view key) { return FindRunning(key) != nullptr; }

double CountDownManager::GetRemainTime(std::string_view key) {
  const auto count_down = FindRunning(key);
  return count_down ? std::max(0.0, count_down->options.total_time - count_down->Elapsed()) : 0;
}

std::string CountDownManager::GetRemainSecond2HMS(std::string_view key) {
  // Rounds up, so 59.2 s left shows as 00:01:00 and zero appears only at the end.
  const int seconds = CeilToInt(GetRemainTime(key) - kTolerance);
  return Format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void CountDownManager::Update() {
  running_.Walk([](Registration& entry) {
    static_cast<CountDown&>(entry).Advance();
    return true;
  });
}

std::shared_ptr<CountDownManager::CountDown> CountDownManager::FindRunning(std::string_view key) {
  const auto* entry = Find(Instance().by_key_, key);
  std::shared_ptr<CountDown> count_down = entry ? entry->lock() : nullptr;
  // A count-down that has ended may still be held somewhere, so a live pointer alone is not
  // enough.
  return count_down && count_down->Active() ? count_down : nullptr;
}

}  // namespace corvanth
