#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "base/registration_list.h"
#include "base/singleton.h"

namespace corvanth {

// Spreads work over frames, so that a window of two hundred cells opens at once and then fills.
// Steps run in the order they were added, except that those of the first group go ahead.
class StepPool : public Singleton<StepPool> {
 public:
  static constexpr int kNoGroup = 0;
  // A count rather than a time, so that a run repeats exactly.
  static constexpr int kStepsPerFrame = 12;

  StepPool();
  ~StepPool();

  // Ending the token takes the step back.
  static Token AddStep(std::function<void()> step, int group = kNoGroup,
                       Origin origin = Origin::current());
  // Usually the tab that has just been shown.
  static void SetFirstGroup(int group) { Instance().first_group_ = group; }

 private:
  struct Step {
    int group = kNoGroup;
    std::shared_ptr<Registered<std::function<void()>>> work;
  };

  void Update();

  std::deque<Step> steps_;
  int first_group_ = kNoGroup;
  Token update_;
};

}  // namespace corvanth
