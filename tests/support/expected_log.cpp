/*
 * Fails a test on an error line that no expectation covers, and on an expectation that no line
 * met. Living expectations stand in a shared list, and one mutex guards both the list and their
 * counts while the log sink scans it.
 */
#include "support/expected_log.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "base/log.h"

namespace corvanth {
namespace {

std::mutex expectations_mutex;
std::vector<ExpectedLog*> expectations;

}  // namespace

ExpectedLog::ExpectedLog(std::string text) : text_(std::move(text)) {
  const std::lock_guard lock(expectations_mutex);
  expectations.push_back(this);
}

ExpectedLog::~ExpectedLog() {
  const std::lock_guard lock(expectations_mutex);
  std::erase(expectations, this);
  if (count_ == 0) ADD_FAILURE() << "nothing was logged that holds: " << text_;
}

Token FailOnUnexpectedErrors() {
  return AddLogSink([](LogLevel level, std::string_view line) {
    const std::lock_guard lock(expectations_mutex);
    bool expected = false;
    for (ExpectedLog* expectation : expectations) {
      if (line.find(expectation->text_) == std::string_view::npos) continue;
      // The scan goes on after a match, so one line counts for each expectation whose text it
      // holds.
      ++expectation->count_;
      expected = true;
    }
    if (level == LogLevel::kError && !expected) ADD_FAILURE() << "error log: " << line;
  });
}

}  // namespace corvanth
