#pragma once

#include <string>

namespace corvanth {

// Whether a function may be used, and if not, what to tell the player. The tip may be empty.
struct FunState {
  bool is_open = true;
  std::string tip;

  static FunState Locked(std::string tip = {}) { return {false, std::move(tip)}; }
  explicit operator bool() const { return is_open; }
};

}  // namespace corvanth
