/*
 * Holds the clocks, the statistics and the printed table that the benchmarks share. Work is timed
 * on the thread's own processor clock, and waits on the wall clock. Samples collect the times, and
 * Report prints a figure taken from them and remembers whether a limit was missed.
 */
#include "measure.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "base/format.h"

namespace corvanth::bench {
namespace {

double MillisecondsOf(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Print(const std::string& line) {
  // Cuts the padding that empty columns leave at the end of a row. A line of nothing but spaces
  // gives npos + 1, which is 0, and so prints as an empty line.
  std::puts(line.substr(0, line.find_last_not_of(' ') + 1).c_str());
  // Flushed at once because Abandon leaves through _Exit, which need not write out what is
  // buffered.
  std::fflush(stdout);
}

void PrintRow(std::string_view what, double value, std::string_view unit,
              std::string_view target = {}, std::string_view verdict = {}) {
  // So 123.4 prints as 123, 7 as 7 and 12.5 as 12.50.
  const bool is_whole = value >= 100 || value == std::floor(value);
  Print(Format("  %-54s %7s %-5s %-16s %s", what, Format(is_whole ? "%.0f" : "%.2f", value), unit,
               target, verdict));
}

}  // namespace

double ThreadMilliseconds() { return MillisecondsOf(CLOCK_THREAD_CPUTIME_ID); }
double WallMilliseconds() { return MillisecondsOf(CLOCK_MONOTONIC); }

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double Samples::Percentile(double percent) const {
  if (values_.empty()) Abandon("nothing was measured");
  std::vector<double> sorted = values_;
  std::ranges::sort(sorted);
  // Picks the nearest sample and never blends two. Of 1,200 samples the 99th percentile is index
  // 1187, and of 4 the median is index 2, the upper of the middle pair.
  return sorted[std::lround(percent / 100 * static_cast<double>(sorted.size() - 1))];
}

void Report::Heading(std::string_view title) { Print(Format("\n%s", title)); }

void Report::Figure(std::string_view what, double value, std::string_view unit) {
  PrintRow(what, value, unit);
}

void Report::AtMost(std::string_view what, double value, double limit, std::string_view unit) {
  PrintRow(what, value, unit, Format("at most %g", limit), value <= limit ? "ok" : "MISSED");
  // Once false it stays false, so a later success cannot hide an earlier miss.
  all_met_ &= value <= limit;
}

void Report::AtLeast(std::string_view what, double value, double limit, std::string_view unit) {
  PrintRow(what, value, unit, Format("at least %g", limit), value >= limit ? "ok" : "MISSED");
  all_met_ &= value >= limit;
}

void Abandon(std::string_view why) {
  Print(Format("  FAILED: %s", why));
  std::_Exit(EXIT_FAILURE);
}

}  // namespace corvanth::bench
