/*
 * Queues steps and runs a limited number each frame. Queue and token share a step's registration,
 * so a step whose token has ended stays queued until Update drops it.
 */
#include "framework/util/step_pool.h"

#include <algorithm>

#include "base/runner.h"

namespace corvanth {

StepPool::StepPool() : update_(Runner::AddRunObj([this] { Update(); })) {}

StepPool::~StepPool() {
  for (const Step& step : steps_) step.work->Finish();
}

Token StepPool::AddStep(std::function<void()> step, int group, Origin origin) {
  auto work = std::make_shared<Registered<std::function<void()>>>(
      std::move(step), Registration::Kind::kOther, origin);
  Instance().steps_.push_back({group, work});
  return Token(std::move(work));
}

void StepPool::Update() {
  for (int done = 0; done < kStepsPerFrame && !steps_.empty();) {
    auto next = std::ranges::find(steps_, first_group_, &Step::group);
    if (next == steps_.end()) next = steps_.begin();
    const auto work = std::move(next->work);
    // Taken out before it runs, because a step may call AddStep and change the queue.
    steps_.erase(next);
    // Steps taken back do not use up the frame's allowance.
    if (!work->Active()) continue;
    work->Finish();
    work->value();
    ++done;
  }
}

}  // namespace corvanth
