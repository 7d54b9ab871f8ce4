#include "base/log.h"

#include <array>
#include <cstdio>
#include <list>
#include <mutex>

namespace corvanth {
namespace {

constexpr std::array kLevelNames = {"debug", "info", "warning", "error"};

struct LogState {
  std::recursive_mutex mutex;
  LogLevel threshold = LogLevel::kWarning;
  std::list<std::function<void(LogLevel, std::string_view)>> sinks;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  if (level >= state.threshold) {
    std::fprintf(stderr, "%s: %.*s\n", kLevelNames[static_cast<size_t>(level)],
                 static_cast<int>(line.size()), line.data());
  }
  for (const auto& sink : state.sinks) sink(level, line);
}

void SetLogThreshold(LogLevel level) {
  const std::lock_guard lock(State().mutex);
  State().threshold = level;
}

Token AddLogSink(std::function<void(LogLevel, std::string_view)> sink) {
  const std::lock_guard lock(State().mutex);
  const auto added = State().sinks.insert(State().sinks.end(), std::move(sink));
  return Token::OnEnd([added] {
    const std::lock_guard removal_lock(State().mutex);
    State().sinks.erase(added);
  });
}

}  // namespace corvanth
