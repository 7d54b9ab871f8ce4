#pragma once

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <new>
#include <thread>

#include <gtest/gtest.h>

namespace corvanth {

// The rounds of a test that kills a server with SIGKILL: CORVANTH_KILL_ROUNDS, or 3 unless told.
inline int KillRounds() {
  const char* told = std::getenv("CORVANTH_KILL_ROUNDS");
  return told ? std::max(1, std::atoi(told)) : 3;
}

// A record in memory shared with a child that is killed; munmap it when done.
template <typename T>
T* SharedWithChild() {
  void* memory =
      mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return new (memory) T;
}

// For the work of a child: waits, the server it made still standing and unsaved, to be killed.
[[noreturn]] inline void HoldUntilKilled() {
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

// For the work of a child that cannot go on: it ends at once, saving nothing, and so fails the
// test.
[[noreturn]] inline void GiveUp() { std::_Exit(1); }

// Runs `work` in a child, which then idles, and kills it with SIGKILL the moment `progress`
// reaches `target`. A child that ends by itself first fails the test.
template <typename Work>
void KillWhen(const std::atomic<int>& progress, int target, Work work) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    work();
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  while (progress < target) {
    ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the child ended by itself";
    std::this_thread::yield();
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

}  // namespace corvanth
