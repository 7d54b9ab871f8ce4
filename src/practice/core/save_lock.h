#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace corvanth::practice {

// Keeps a save file to one server at a time, so that two never write over each other's accounts.
// The lock is "<save>.lock" beside it, held while this lives and let go however the process ends.
// The holder writes into it how to reach its server, so that a second game can join instead.
class SaveLock {
 public:
  static Result<SaveLock> Take(const std::filesystem::path& save_file);
  SaveLock(SaveLock&& other) noexcept;
  SaveLock& operator=(SaveLock&&) = delete;
  ~SaveLock();

  void Publish(std::string_view text);
  // What the holder published: nothing while nobody holds the lock, and an empty text before the
  // holder has said.
  static std::optional<std::string> Published(const std::filesystem::path& save_file);

 private:
  explicit SaveLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_ = -1;
};

}  // namespace corvanth::practice
