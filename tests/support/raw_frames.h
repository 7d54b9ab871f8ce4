#pragma once

#include <functional>
#include <string>

#include "base/log.h"
#include "protocol/codec.h"
#include "protocol/frame.h"

namespace corvanth {

// A frame header as a hostile peer would write it, with no body behind it.
inline std::string RawFrame(uint64_t length, int type) {
  std::string frame;
  AppendLittleEndian(frame, length, 4);
  AppendLittleEndian(frame, kProtocolVersion, 1);
  AppendLittleEndian(frame, type, 2);
  return frame;
}

// The warnings and errors that `action` logs.
inline int CountWarnings(const std::function<void()>& action) {
  int warnings = 0;
  const Token sink = AddLogSink([&](LogLevel level, std::string_view) {
    if (level >= LogLevel::kWarning) ++warnings;
  });
  action();
  return warnings;
}

}  // namespace corvanth
