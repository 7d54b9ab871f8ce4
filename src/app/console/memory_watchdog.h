#pragma once

#include <cstddef>
#include <cstdint>

#include "base/token.h"

namespace corvanth {

// On a device with little memory, keeps the pictures in memory under a limit.
class MemoryWatchdog {
 public:
  explicit MemoryWatchdog(int64_t device_bytes);

  // In bytes; 0 where the device has memory to spare, or does not say.
  static size_t LimitFor(int64_t device_bytes);
  static void ClearMemory();

  // What the last check found.
  bool IsMemoryLack() const { return is_memory_lack_; }

 private:
  void Check();

  size_t mem_clear_value_;
  bool is_memory_lack_ = false;
  Token timer_;
};

}  // namespace corvanth
