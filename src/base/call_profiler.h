#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/singleton.h"
#include "base/token.h"

namespace corvanth {

// Gathers the slow calls among listeners, updates, timers, message handlers and redraws.
class CallProfiler : public Singleton<CallProfiler> {
 public:
  static constexpr double kThresholdMs = 0.03;

  // Stopping keeps what was recorded, and a later start adds to it.
  void Start() { is_profiling_ = true; }
  void Stop() { is_profiling_ = false; }
  static bool IsProfiling() { return TryInstance() && Instance().is_profiling_; }

  void Record(const std::string& name, double milliseconds);
  // CSV with a header line.
  std::string Report() const;

 private:
  struct Summary {
    int count = 0;
    double total = 0;
    double longest = 0;
  };

  bool is_profiling_ = false;
  std::map<std::string, Summary> summary_stats_;
};

// Times its own life for the profiler. It costs one test while the profiler is off.
class ProfileZone {
 public:
  ProfileZone(std::string_view subject, std::string_view activity) {
    if (CallProfiler::IsProfiling()) Begin(std::string(subject) + ":" + std::string(activity));
  }
  explicit ProfileZone(const Origin& origin) {
    if (CallProfiler::IsProfiling()) Begin(NameOf(origin));
  }
  ProfileZone(const ProfileZone&) = delete;
  ~ProfileZone() {
    if (name_) End();
  }

 private:
  static std::string NameOf(const Origin& origin);
  void Begin(std::string name);
  void End();

  std::optional<std::string> name_;
  double start_ms_ = 0;
};

}  // namespace corvanth
