#include "base/timers.h"

#include <optional>

#include "base/status.h"

namespace corvanth {
namespace {

// Frame times are sums of fractions; without this, 60 frames of 1/60 s may fall short of 1 s.
constexpr double kTolerance = 1e-9;

struct Timer {
  GlobalTimerQuest::Callback callback;
  double interval = 0;
  std::optional<int> runs_left;
  double due = Status::NowTime() + interval;
  int64_t added_in_frame = Status::FrameNumber();
};

std::shared_ptr<Registration> MakeEntry(Timer timer, Origin origin) {
  return std::make_shared<Registered<Timer>>(std::move(timer), Registration::Kind::kTimer, origin);
}

}  // namespace

Token GlobalTimerQuest::AddDelayTimer(Callback callback, double delay, Origin origin) {
  return AddTimesTimer(std::move(callback), delay, 1, origin);
}

Token GlobalTimerQuest::AddRunQuest(Callback callback, double interval, Origin origin) {
  return Instance().timers_.Add(MakeEntry({std::move(callback), interval}, origin));
}

Token GlobalTimerQuest::AddTimesTimer(Callback callback, double interval, int times,
                                      Origin origin) {
  if (times <= 0) return {};
  return Instance().timers_.Add(MakeEntry({std::move(callback), interval, times}, origin));
}

void GlobalTimerQuest::Update() {
  const double now = Status::NowTime();
  timers_.Walk([now](Registration& entry) {
    Timer& timer = static_cast<Registered<Timer>&>(entry).value;
    if (now + kTolerance < timer.due || timer.added_in_frame == Status::FrameNumber()) return true;
    // A repeating timer keeps its rhythm, but does not catch up after a stall.
    timer.due =
        timer.due + timer.interval > now ? timer.due + timer.interval : now + timer.interval;
    if (timer.runs_left && --*timer.runs_left == 0) entry.Finish();
    timer.callback();
    return true;
  });
}

}  // namespace corvanth
