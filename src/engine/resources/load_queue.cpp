#include "engine/resources/load_queue.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace corvanth {
namespace {

// Half of the cores, so that the frame and the graphics driver keep theirs.
size_t WorkerCount() { return std::clamp(std::thread::hardware_concurrency() / 2, 2U, 4U); }

// The side of a load that a worker sees.
struct Task {
  std::function<void()> work;
  std::atomic<bool> cancelled = false;
  std::atomic<bool> done = false;
  // Whoever waits for the end sleeps on these, rather than spinning on `done` and spending the
  // processor time of the frame that waits.
  std::mutex mutex;
  std::condition_variable finished;

  void Run() {
    if (!cancelled) work();
    const std::scoped_lock lock(mutex);
    done = true;
    finished.notify_all();
  }

  void Wait() {
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return done.load(); });
  }
};

// The side that stays on the main thread.
struct Load : Registration {
  std::shared_ptr<Task> task = std::make_shared<Task>();
  std::function<void()> deliver;

  void OnEnd() override { task->cancelled = true; }
};

}  // namespace

struct LoadQueue::State {
  std::vector<std::shared_ptr<Load>> loads;
  std::mutex mutex;
  std::condition_variable_any has_tasks;
  std::multimap<Priority, std::shared_ptr<Task>> tasks;
  int idle_workers = 0;  // Waiting for a task, or about to.
  std::vector<std::jthread> workers;

  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    for (;;) {
      ++idle_workers;
      const bool has_task = has_tasks.wait(lock, stop, [this] { return !tasks.empty(); });
      --idle_workers;
      if (!has_task) return;
      const std::shared_ptr<Task> task = std::move(tasks.extract(tasks.begin()).mapped());
      lock.unlock();
      task->Run();
      lock.lock();
    }
  }

  // A worker that is busy takes the next task when it is done, so only an idle one is woken: in a
  // crowd, each frame hands out many paintings, and each wake-up is a call to the system.
  void Add(Priority priority, std::shared_ptr<Task> task) {
    std::unique_lock lock(mutex);
    tasks.emplace(priority, std::move(task));
    const bool wake = idle_workers > 0;
    lock.unlock();
    if (wake) has_tasks.notify_one();
  }
};

LoadQueue::LoadQueue() : state_(std::make_unique<State>()) {}

LoadQueue::~LoadQueue() {
  for (const auto& load : state_->loads) load->End();
}

void LoadQueue::StartWorkers() {
  Finish();
  while (state_->workers.size() < WorkerCount()) {
    state_->workers.emplace_back(
        [state = state_.get()](const std::stop_token& stop) { state->Work(stop); });
  }
}

bool LoadQueue::HasWorkers() const { return !state_->workers.empty(); }

Token LoadQueue::Post(std::function<void()> work, std::function<void()> deliver,
                      Priority priority) {
  auto load = std::make_shared<Load>();
  load->task->work = std::move(work);
  load->deliver = std::move(deliver);
  state_->loads.push_back(load);
  if (HasWorkers()) state_->Add(priority, load->task);
  return Token(std::move(load));
}

void LoadQueue::Dispose(std::vector<std::shared_ptr<const void>> garbage) {
  if (!HasWorkers() || garbage.empty()) return;
  auto task = std::make_shared<Task>();
  task->work = [garbage = std::move(garbage)]() mutable { garbage.clear(); };
  state_->Add(Priority::kOnScreen, std::move(task));
}

void LoadQueue::Deliver() {
  for (const std::shared_ptr<Load>& load : std::vector(state_->loads)) {
    if (!load->Active()) continue;
    if (!HasWorkers()) load->task->Run();
    if (!load->task->done) continue;
    load->Finish();
    std::exchange(load->deliver, nullptr)();
  }
  std::erase_if(state_->loads, [](const auto& load) { return !load->Active(); });
}

void LoadQueue::Finish() {
  for (Deliver(); !state_->loads.empty(); Deliver()) {
    if (HasWorkers()) state_->loads.front()->task->Wait();
  }
}

}  // namespace corvanth
