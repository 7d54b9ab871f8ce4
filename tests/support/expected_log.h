#pragma once

#include <string>

#include "base/token.h"

namespace corvanth {

// While it lives, log lines that hold `text` are allowed; the test fails if none came.
class ExpectedLog {
 public:
  explicit ExpectedLog(std::string text);
  ExpectedLog(const ExpectedLog&) = delete;
  ~ExpectedLog();

  int Count() const { return count_; }

 private:
  friend Token FailOnUnexpectedErrors();

  std::string text_;
  int count_ = 0;
};

// Makes any error log fail the running test, unless an ExpectedLog covers it.
Token FailOnUnexpectedErrors();

}  // namespace corvanth
