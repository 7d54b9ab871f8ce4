#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace corvanth {

// Thrown from the depths of a drawing, and caught by Skin: it never leaves this folder.
struct SkinRuleError {
  std::string message;
};

template <typename... Args>
[[noreturn]] void RejectRule(std::string_view pattern, const Args&... args) {
  throw SkinRuleError{Format(pattern, args...)};
}

template <typename T>
T OrRejectRule(Result<T> result) {
  if (!result) throw SkinRuleError{result.Message()};
  return std::move(*result);
}

// Runs `work`, and puts the place in front of whatever it rejects.
template <typename Work>
auto AtRulePlace(std::string_view place, Work work) {
  try {
    return work();
  } catch (SkinRuleError& error) {
    error.message = Format("%s: %s", place, error.message);
    throw;
  }
}

}  // namespace corvanth
