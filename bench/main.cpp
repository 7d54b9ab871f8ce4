// corvanth-bench [NAME...] prints each figure beside its target, and fails if one is missed.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "benchmarks.h"

namespace corvanth::bench {
namespace {

struct Benchmark {
  std::string_view name;
  void (*measure)(Report&);
};

// The names are what the command line is matched against, and the benchmarks run in this order
// whatever the order of the arguments.
constexpr Benchmark kBenchmarks[] = {
    {"crowd", MeasureCrowd},     {"frame", MeasureWholeFrame},   {"paths", MeasurePaths},
    {"bag", MeasureBag},         {"first", MeasureFirstSight},   {"start", MeasureStart},
    {"lists", MeasureLongLists}, {"windows", MeasureBigWindows}, {"maps", MeasureMapOpens}};

// In a process of its own, so that it inherits neither warm caches nor used memory.
bool Run(const Benchmark& benchmark) {
  // Text still in the buffer would be copied into the child by fork and printed twice.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    Report report;
    benchmark.measure(report);
    // The child must end here, or it would return to main and run the remaining benchmarks itself.
    std::exit(report.AllMet() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  if (WIFSIGNALED(status)) std::printf("  FAILED: signal %d\n", WTERMSIG(status));
  // Zero means a normal exit with every target met; a signal, a missed target or a call to Abandon
  // all give something else.
  return status == 0;
}

}  // namespace
}  // namespace corvanth::bench

int main(int argc, char** argv) {
  using namespace corvanth::bench;
  // The last argument leaves a value that is already set in the environment as it is.
  setenv("SDL_VIDEODRIVER", "offscreen", false);
  setenv("SDL_AUDIODRIVER", "dummy", false);
  double load = 0;
  getloadavg(&load, 1);
  std::printf("%u cores, load average %.1f. Times are the main thread's processor time.\n",
              std::thread::hardware_concurrency(), load);

  int run = 0;
  int passed = 0;
  for (const Benchmark& benchmark : kBenchmarks) {
    if (argc > 1 && std::count(argv + 1, argv + argc, benchmark.name) == 0) continue;
    ++run;
    passed += Run(benchmark) ? 1 : 0;
  }
  std::printf("\n%d of %d benchmarks met all their targets.\n", passed, run);
  // Names that match nothing leave run at zero, which counts as a failure.
  return run > 0 && passed == run ? EXIT_SUCCESS : EXIT_FAILURE;
}
