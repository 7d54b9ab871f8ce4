#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "base/format.h"

namespace corvanth {

// Why something failed, in words that name the file, key or field at fault.
struct Error {
  std::string message;
};

template <typename... Args>
Error Fail(std::string_view pattern, const Args&... args) {
  return {Format(pattern, args...)};
}

// A value, or the reason why there is none.
template <typename T = void>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  explicit operator bool() const { return state_.index() == 0; }
  T& operator*() { return std::get<0>(state_); }
  const T& operator*() const { return std::get<0>(state_); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }
  const Error& GetError() const { return std::get<1>(state_); }
  const std::string& Message() const { return GetError().message; }

 private:
  std::variant<T, Error> state_;
};

// Success (`return {};`), or the reason for failure.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)) {}

  explicit operator bool() const { return !error_; }
  const Error& GetError() const { return *error_; }
  const std::string& Message() const { return error_->message; }

 private:
  std::optional<Error> error_;
};

}  // namespace corvanth
