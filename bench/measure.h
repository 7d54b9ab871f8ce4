#pragma once

#include <string_view>
#include <vector>

namespace corvanth::bench {

// The processor time of this thread: neither other programs nor the painting threads count.
double ThreadMilliseconds();
double WallMilliseconds();
// The most that this process has had in memory.
double PeakMegabytes();

template <typename Work>
double Timed(Work&& work) {
  const double start = ThreadMilliseconds();
  work();
  return ThreadMilliseconds() - start;
}

class Samples {
 public:
  void Add(double value) { values_.push_back(value); }
  double Percentile(double percent) const;
  double Median() const { return Percentile(50); }
  double Largest() const { return Percentile(100); }

 private:
  std::vector<double> values_;
};

// Prints the figures as they come, as one table.
class Report {
 public:
  static void Heading(std::string_view title);
  static void Figure(std::string_view what, double value, std::string_view unit);
  void AtMost(std::string_view what, double value, double limit, std::string_view unit);
  void AtLeast(std::string_view what, double value, double limit, std::string_view unit);

  bool AllMet() const { return all_met_; }

 private:
  bool all_met_ = true;
};

// Ends the benchmark: it cannot measure what it says it does.
[[noreturn]] void Abandon(std::string_view why);

}  // namespace corvanth::bench
