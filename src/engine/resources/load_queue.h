#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/token.h"

namespace corvanth {

// Runs slow work away from the frame, and delivers its results on the main thread. Until the
// workers are started, Deliver does the work itself, in the order it was asked for.
class LoadQueue {
 public:
  // What the workers take first: what is missing from the screen, then what was asked for ahead of
  // time, and last the frames of animations, which come in hundreds and have stand-ins.
  enum class Priority { kOnScreen, kAhead, kAnimation };

  LoadQueue();
  ~LoadQueue();

  void StartWorkers();
  bool HasWorkers() const;

  // `work` may run on another thread. `deliver` never runs inside this call, nor after the token
  // has ended.
  template <typename T>
  Token Run(std::function<T()> work, std::function<void(T)> deliver,
            Priority priority = Priority::kAhead) {
    auto result = std::make_shared<std::optional<T>>();
    return Post([result, work = std::move(work)] { result->emplace(work()); },
                [result, deliver = std::move(deliver)] { deliver(std::move(**result)); }, priority);
  }

  // Lets go of these on a worker: freeing a crowd's worth of pixels would stall the frame.
  void Dispose(std::vector<std::shared_ptr<const void>> garbage);

  // Delivers what is finished.
  void Deliver();
  // Waits for everything, and delivers it.
  void Finish();

 private:
  struct State;

  Token Post(std::function<void()> work, std::function<void()> deliver, Priority priority);

  std::unique_ptr<State> state_;
};

}  // namespace corvanth
