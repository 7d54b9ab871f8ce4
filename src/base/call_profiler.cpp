/*
 * Turns timed calls into one summary per name and prints them as CSV. A ProfileZone notes its name
 * and start time in Begin, and End hands the elapsed time to Record.
 */
#include "base/call_profiler.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "base/format.h"
#include "base/text.h"

namespace corvanth {
namespace {

double NowMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

}  // namespace

void CallProfiler::Record(const std::string& name, double milliseconds) {
  // A call at or below the threshold leaves no entry, so each stored count is at least 1 and
  // Report can divide by it.
  if (milliseconds <= kThresholdMs) return;
  Summary& summary = summary_stats_[name];
  ++summary.count;
  summary.total += milliseconds;
  summary.longest = std::max(summary.longest, milliseconds);
}

std::string CallProfiler::Report() const {
  std::string report = "Name,Count,Total(ms),AvgTime(ms),MaxTime(ms)\n";
  for (const auto& [name, summary] : summary_stats_) {
    report += Format("%s,%d,%f,%f,%f\n", name, summary.count, summary.total,
                     summary.total / summary.count, summary.longest);
  }
  return report;
}

std::string ProfileZone::NameOf(const Origin& origin) {
  // The compiler gives a whole signature, whose commas would break the report's columns.
  const std::string signature = ReplaceAll(origin.function_name(), "(anonymous", "");
  // Cuts at the first '(' and then after the last colon or space: "void corvanth::Foo::Bar(int,
  // int)" becomes "Bar". The replacement above keeps an anonymous namespace's own '(' from being
  // taken for the parameter list.
  std::string_view function = signature;
  function = function.substr(0, function.find('('));
  function.remove_prefix(function.find_last_of(": ") + 1);
  const std::string file = std::filesystem::path(origin.file_name()).filename();
  return Format("%s[%d]:%s", file, origin.line(), function);
}

void ProfileZone::Begin(std::string name) {
  name_ = std::move(name);
  start_ms_ = NowMs();
}

void ProfileZone::End() {
  // The profiler may be gone by the time the zone ends.
  if (auto* profiler = CallProfiler::TryInstance()) profiler->Record(*name_, NowMs() - start_ms_);
}

}  // namespace corvanth
