#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/format.h"
#include "base/token.h"

namespace corvanth {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

// Any thread may log. Lines at or above the threshold go to standard error; sinks get them all.
void WriteLog(LogLevel level, std::string_view line);
void SetLogThreshold(LogLevel level);
Token AddLogSink(std::function<void(LogLevel, std::string_view)> sink);

template <typename... Args>
void DebugLog(std::string_view pattern, const Args&... args) {
  WriteLog(LogLevel::kDebug, Format(pattern, args...));
}

template <typename... Args>
void Log(std::string_view pattern, const Args&... args) {
  WriteLog(LogLevel::kInfo, Format(pattern, args...));
}

// Trouble that comes from outside and is handled: a refused connection, a malformed message.
template <typename... Args>
void WarningLog(std::string_view pattern, const Args&... args) {
  WriteLog(LogLevel::kWarning, Format(pattern, args...));
}

// A fault in our code or content. Tests and journeys fail on any that they did not expect.
template <typename... Args>
void ErrorLog(std::string_view pattern, const Args&... args) {
  WriteLog(LogLevel::kError, Format(pattern, args...));
}

}  // namespace corvanth
